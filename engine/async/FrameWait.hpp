#pragma once
// FrameWait: the base of every awaiter that the task scheduler resumes: it lives in the suspended coroutine's frame,
// is polled once per run of its frame phase (or resumed when made ready), and leaves the scheduler when destroyed.

#include "engine/core/Runtime.hpp"

#include <coroutine>
#include <exception>

namespace Engine {

class TaskScheduler;

class FrameWait {
public:
    FrameWait() = default;
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;
    virtual ~FrameWait();

    // One test at a run of the phase; answers true when the wait is over (an error or cancellation may be set).
    virtual bool Poll() { return false; }

protected:
    // Suspends in the scheduler of the running runtime; throws InvalidOperationError without one.
    void SuspendUntilPolled(std::coroutine_handle<> handle, FramePhase phase);
    // Suspends until MakeReady is called (by whatever completes the wait).
    void SuspendUntilReady(std::coroutine_handle<> handle);
    // Resumes the coroutine at the scheduler's next phase run; never inside this call.
    void MakeReady() noexcept;
    // Ends the wait with the cancellation error or another error at resumption.
    void SetCancelled() noexcept { _cancelled = true; }
    void SetError(std::exception_ptr error) noexcept { _error = std::move(error); }
    // Throws what the wait ended with.
    void ThrowIfFailed() const;

private:
    friend class TaskScheduler;
    enum class Place { None, Polled, Parked, Ready };

    std::coroutine_handle<> _handle;
    TaskScheduler* _scheduler = nullptr;
    std::exception_ptr _error;
    Place _place = Place::None;
    FramePhase _phase = FramePhase::Update;
    bool _cancelled = false;
};

} // namespace Engine
