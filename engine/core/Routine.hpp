#pragma once
// Frame routines on C++20 coroutines: a component starts one with StartRoutine, its first step runs at once, and it
// resumes on later frames after `co_await NextFrame{}`, `WaitForSeconds{s}`, `WaitUntil{predicate}`,
// `WaitForEndOfFrame{}` or `WaitForFixedUpdate{}`. `co_await` of another Routine runs it to its end first.
// A routine stops when it is stopped, or when its component's object is deactivated or destroyed.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Component;
struct RoutineRecord;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    auto next = self.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool valid() const noexcept { return static_cast<bool>(_handle); }
    bool done() const noexcept { return !_handle || _handle.done(); }
    Handle release() noexcept { return std::exchange(_handle, {}); }

    // Awaiting a nested routine: it runs inline until it waits, and the caller resumes when it has finished.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        _handle.promise().continuation = parent;
        return _handle;
    }
    void await_resume() const {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    void Destroy() noexcept {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// What a suspended routine waits for; set by the awaitables below on the routine being resumed.
enum class RoutineWait { NextFrame, Seconds, Until, EndOfFrame, FixedUpdate };

namespace RoutineScheduling {
// Records the innermost suspended coroutine and its wait on the routine currently running; throws when no routine
// of a component is running (a routine awaitable used outside StartRoutine).
void Suspend(std::coroutine_handle<> innermost, RoutineWait wait, float seconds, std::function<bool()> predicate);
} // namespace RoutineScheduling

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineScheduling::Suspend(h, RoutineWait::NextFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineScheduling::Suspend(h, RoutineWait::Seconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineScheduling::Suspend(h, RoutineWait::Until, 0, predicate);
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineScheduling::Suspend(h, RoutineWait::EndOfFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineScheduling::Suspend(h, RoutineWait::FixedUpdate, 0, {});
    }
    void await_resume() const noexcept {}
};

// A started routine; empty when it was refused or has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : _record(std::move(record)) {}
    bool IsRunning() const noexcept;
    const std::weak_ptr<RoutineRecord>& record() const noexcept { return _record; }

private:
    std::weak_ptr<RoutineRecord> _record;
};

} // namespace Engine
