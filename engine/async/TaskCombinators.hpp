#pragma once
// Combinators over tasks: WhenAll (every task ends; the first error in argument order is rethrown after all have
// ended), WhenAny (the first task to end) and SuppressCancellationThrow (a cancellation becomes a
// "was cancelled" flag; other errors pass through).

#include "engine/async/Task.hpp"
#include "engine/async/TaskCompletionSource.hpp"

#include <exception>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine::Async {

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (Task<void>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr first;
    for (Task<T>& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

template <class... Tasks>
requires(std::is_same_v<Tasks, Task<void>>&&...) Task<void> WhenAll(Tasks&&... tasks) {
    std::vector<Task<void>> list;
    (list.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(list));
}

namespace Detail {
inline Task<void> SignalWhenDone(Task<void> task, int index, TaskCompletionSource<int> done) {
    std::exception_ptr error;
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    const bool first = error ? done.TrySetException(error) : done.TrySetResult(index);
    // Only the first outcome reaches the awaiter; a later failure still must not vanish.
    if (!first && error) Engine::Detail::ReportUnobservedError(error);
}
} // namespace Detail

// The index of the first task to end; when that one failed, its error. Tasks still running go on.
inline Task<int> WhenAny(std::vector<Task<void>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task.");
    TaskCompletionSource<int> done;
    Task<int> first = done.GetTask();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        Detail::SignalWhenDone(std::move(tasks[i]), static_cast<int>(i), done).Forget();
    co_return co_await first;
}

inline Task<bool> SuppressCancellationThrow(Task<void> task) {
    try {
        co_await task;
    } catch (const OperationCanceledError&) {
        co_return true;
    }
    co_return false;
}

template <class T>
Task<std::pair<bool, T>> SuppressCancellationThrow(Task<T> task) {
    try {
        co_return std::pair<bool, T>(false, co_await task);
    } catch (const OperationCanceledError&) {
    }
    co_return std::pair<bool, T>(true, T{});
}

} // namespace Engine::Async
