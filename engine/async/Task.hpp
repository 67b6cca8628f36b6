#pragma once
// Task<T>: an awaitable operation on C++20 coroutines. A task starts eagerly (its body runs inside the call up to its
// first suspension) and resumes on the frame loop. Awaiting a task from a task resumes the awaiter when it ends;
// Forget() lets it run on its own, logging any error except cancellation. A task dropped while still running runs on
// as if forgotten; one dropped while being awaited (its awaiter's frame is destroyed) is destroyed with it.
// Coroutine lambdas must not capture what they use after their first suspension: the captures die with the lambda.

#include "engine/async/OperationCanceledError.hpp"
#include "engine/core/Errors.hpp"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T = void>
class Task;

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace Detail {

// Logs the error of a task that nobody awaits (cancellation excepted); registers frames that run on their own.
void ReportUnobservedError(const std::exception_ptr& error) noexcept;
bool TrackDetachedTask(std::coroutine_handle<> handle);
void UntrackDetachedTask(std::coroutine_handle<> handle) noexcept;
bool IsCancellation(const std::exception_ptr& error) noexcept;

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool canceled = false;
    bool detached = false;
    bool observed = false;

    std::suspend_never initial_suspend() noexcept { return {}; }

    template <class Promise>
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            TaskPromiseBase& promise = self.promise();
            if (promise.continuation) return promise.continuation;
            if (promise.detached) {
                if (promise.error) ReportUnobservedError(promise.error);
                UntrackDetachedTask(self);
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    void unhandled_exception() noexcept {
        error = std::current_exception();
        canceled = IsCancellation(error);
    }
    void RethrowIfFailed() {
        if (error) {
            observed = true;
            std::rethrow_exception(error);
        }
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T TakeResult() {
        RethrowIfFailed();
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFailed(); }
};

} // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() noexcept = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool valid() const noexcept { return static_cast<bool>(_handle); }
    bool IsCompleted() const noexcept { return !_handle || _handle.done(); }
    TaskStatus Status() const noexcept {
        if (!_handle) return TaskStatus::Succeeded;
        if (!_handle.done()) return TaskStatus::Pending;
        const auto& promise = _handle.promise();
        if (promise.canceled) return TaskStatus::Canceled;
        return promise.error ? TaskStatus::Faulted : TaskStatus::Succeeded;
    }
    bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }

    // The result of a finished task (rethrows its error); InvalidOperationError while it still runs.
    T GetResult() {
        if (!_handle) throw InvalidOperationError("The task is empty.");
        if (!_handle.done()) throw InvalidOperationError("The task has not completed yet.");
        return _handle.promise().TakeResult();
    }

    // Runs on without an owner; its error, unless a cancellation, goes to the log.
    void Forget() noexcept { Release(); }

    bool await_ready() const noexcept { return IsCompleted(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) {
        if (_handle.promise().continuation) throw InvalidOperationError("The task is awaited already.");
        _handle.promise().continuation = awaiter;
        return std::noop_coroutine();
    }
    T await_resume() {
        if (!_handle) throw InvalidOperationError("An empty task was awaited.");
        return _handle.promise().TakeResult();
    }

private:
    friend promise_type;
    explicit Task(Handle handle) noexcept : _handle(handle) {}

    void Release() noexcept {
        if (!_handle) return;
        Handle handle = std::exchange(_handle, {});
        auto& promise = handle.promise();
        if (handle.done()) {
            if (promise.error && !promise.observed) Detail::ReportUnobservedError(promise.error);
            handle.destroy();
        } else if (promise.continuation) {
            // Its awaiter is being destroyed: nobody can take the result, so the whole chain goes.
            handle.destroy();
        } else if (Detail::TrackDetachedTask(handle)) {
            promise.detached = true;
        } else {
            // The runtime has ended: nothing will resume it any more.
            handle.destroy();
        }
    }

    Handle _handle;
};

namespace Detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise>::from_promise(*this));
}
} // namespace Detail

// A finished task, for code paths that have nothing to wait for.
inline Task<void> CompletedTask() {
    co_return;
}
template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    co_return std::forward<T>(value);
}
inline Task<void> FromCanceled() {
    throw OperationCanceledError();
    co_return;
}

} // namespace Engine
