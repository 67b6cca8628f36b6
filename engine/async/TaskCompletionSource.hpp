#pragma once
// TaskCompletionSource<T>: a promise that code outside coroutines completes (a tween's end, a click, a callback).
// Awaiters of its Task resume at the frame loop's next phase run, never inside the completing call. When the last
// copy of the source is dropped before completion, its tasks end with the cancellation error, so no awaiter is left
// suspended when whatever held the source is destroyed.

#include "engine/async/FrameWait.hpp"
#include "engine/async/OperationCanceledError.hpp"
#include "engine/async/Task.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

namespace Detail {

template <class T>
class PromiseState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;

    bool IsCompleted() const noexcept { return _completed; }

    template <class... U>
    bool TrySetValue(U&&... value) {
        if (_completed) return false;
        if constexpr (std::is_void_v<T>)
            _value.emplace(true);
        else
            _value.emplace(std::forward<U>(value)...);
        Complete();
        return true;
    }
    bool TrySetError(std::exception_ptr error) noexcept {
        if (_completed) return false;
        _error = std::move(error);
        Complete();
        return true;
    }

    class Awaiter final : public FrameWait {
    public:
        explicit Awaiter(std::shared_ptr<PromiseState> state) : _state(std::move(state)) {}
        ~Awaiter() override { _state->Forget(this); }
        bool await_ready() const noexcept { return _state->_completed; }
        void await_suspend(std::coroutine_handle<> handle) {
            SuspendUntilReady(handle);
            _state->_waiters.push_back(this);
        }
        T await_resume() {
            if (_state->_error) std::rethrow_exception(_state->_error);
            if constexpr (!std::is_void_v<T>) return *_state->_value;
        }

    private:
        friend class PromiseState;
        void Wake() noexcept { MakeReady(); }
        std::shared_ptr<PromiseState> _state;
    };

private:
    void Complete() noexcept {
        _completed = true;
        auto waiters = std::move(_waiters);
        _waiters.clear();
        for (Awaiter* waiter : waiters)
            waiter->Wake();
    }
    void Forget(Awaiter* waiter) noexcept { std::erase(_waiters, waiter); }

    std::optional<Value> _value;
    std::exception_ptr _error;
    std::vector<Awaiter*> _waiters;
    bool _completed = false;

    friend class Awaiter;
};

} // namespace Detail

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<State>()), _owner(std::make_shared<Owner>(_state)) {}

    bool IsCompleted() const noexcept { return _state->IsCompleted(); }
    // Each answers false when the source was completed already.
    template <class... U>
    bool TrySetResult(U&&... value) {
        return _state->TrySetValue(std::forward<U>(value)...);
    }
    bool TrySetException(std::exception_ptr error) noexcept { return _state->TrySetError(std::move(error)); }
    bool TrySetCanceled() noexcept { return _state->TrySetError(std::make_exception_ptr(OperationCanceledError())); }

    // A task that completes with the source; each call gives a new awaiter of the same outcome.
    Task<T> GetTask() const { return Await(_state); }

    // A handle that completes the source without keeping it from being abandoned (for cancellation callbacks).
    class Weak {
    public:
        explicit Weak(std::weak_ptr<Detail::PromiseState<T>> state) : _state(std::move(state)) {}
        template <class... U>
        bool TrySetResult(U&&... value) {
            auto state = _state.lock();
            return state && state->TrySetValue(std::forward<U>(value)...);
        }
        bool TrySetCanceled() noexcept {
            auto state = _state.lock();
            return state && state->TrySetError(std::make_exception_ptr(OperationCanceledError()));
        }

    private:
        std::weak_ptr<Detail::PromiseState<T>> _state;
    };
    Weak GetWeak() const { return Weak(_state); }

private:
    using State = Detail::PromiseState<T>;
    struct Owner {
        std::weak_ptr<State> state;
        explicit Owner(const std::shared_ptr<State>& s) : state(s) {}
        ~Owner() {
            if (auto s = state.lock()) s->TrySetError(std::make_exception_ptr(OperationCanceledError()));
        }
    };

    static Task<T> Await(std::shared_ptr<State> state) { co_return co_await typename State::Awaiter(state); }

    std::shared_ptr<State> _state;
    std::shared_ptr<Owner> _owner;
};

} // namespace Engine
