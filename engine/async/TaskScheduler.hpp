#pragma once
// TaskScheduler: the runtime system that resumes awaiting tasks on the frame loop: waits are polled once per run of
// their phase (entries added while a phase runs wait for its next run), completed promises resume at the next phase
// run, and fire-and-forget tasks still pending when the runtime ends are destroyed, never resumed.

#include "engine/core/Runtime.hpp"

#include <array>
#include <coroutine>
#include <unordered_set>
#include <vector>

namespace Engine {

class FrameWait;

class TaskScheduler final : public RuntimeSystem {
public:
    TaskScheduler();
    ~TaskScheduler() override;

    // The running runtime's scheduler; throws InvalidOperationError outside a runtime.
    static TaskScheduler& Current();
    static TaskScheduler* TryCurrent() noexcept;

    void OnPhase(FramePhase phase) override;

    // Waits being polled or resumed; fire-and-forget tasks still pending.
    std::size_t PendingWaitCount() const noexcept;
    std::size_t DetachedTaskCount() const noexcept { return _detached.size(); }

    // Used by FrameWait and Task.
    void Poll(FrameWait& wait, FramePhase phase);
    void Park(FrameWait& wait);
    void Ready(FrameWait& wait) noexcept;
    void Remove(FrameWait& wait) noexcept;
    void TrackDetached(std::coroutine_handle<> handle);
    void UntrackDetached(std::coroutine_handle<> handle) noexcept;

private:
    static constexpr std::size_t phaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;
    void RunPolls(std::size_t phase);
    void RunReady();
    static bool Erase(std::vector<FrameWait*>& list, const FrameWait& wait) noexcept;

    std::array<std::vector<FrameWait*>, phaseCount> _polled;
    std::array<std::vector<FrameWait*>, phaseCount> _polling; // the run in progress
    std::vector<FrameWait*> _ready;
    std::vector<FrameWait*> _resuming;
    std::size_t _parked = 0;
    std::unordered_set<void*> _detached;
};

} // namespace Engine
