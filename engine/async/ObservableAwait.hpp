#pragma once
// Awaiting streams: the next value of a stream as a task (a button's next click), and a subscription whose handler
// is awaited value by value, one at a time, with a token that the subscription's end cancels.

#include "engine/async/CancellationToken.hpp"
#include "engine/async/CancellationTokenSource.hpp"
#include "engine/async/Task.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/Unit.hpp"

#include <deque>
#include <functional>
#include <memory>

namespace Engine::Async {

// The stream's next value. Ends with the cancellation error when the token is cancelled or the stream completes (or
// its source is destroyed) before a value; with the stream's error when it fails.
template <class T>
Task<T> FirstAsync(Observable<T> stream, CancellationToken token = {}) {
    token.ThrowIfCancellationRequested();
    TaskCompletionSource<T> next;
    Task<T> result = next.GetTask();
    // Held weakly here: when the stream's source goes away unfinished, the task must end as abandoned.
    auto registration = token.Register([weak = next.GetWeak()]() mutable { weak.TrySetCanceled(); });
    Disposable subscription =
        stream.Take(1).Subscribe(Observer<T>{[next](const T& value) mutable { next.TrySetResult(value); },
                                             [next](std::exception_ptr error) mutable { next.TrySetException(error); },
                                             [next]() mutable { next.TrySetCanceled(); }});
    struct End {
        Disposable subscription;
        CancellationTokenRegistration registration;
        ~End() {
            subscription.Dispose();
            registration.Dispose();
        }
    } end{subscription, registration};
    co_return co_await result;
}

// The next click of a click stream, or of any widget that offers OnClickAsObservable().
inline Task<Unit> OnClickAsync(Observable<Unit> clicks, CancellationToken token = {}) {
    return FirstAsync(std::move(clicks), std::move(token));
}
template <class ButtonLike>
requires requires(ButtonLike& button) {
    { button.OnClickAsObservable() } -> std::convertible_to<Observable<Unit>>;
}
Task<Unit> OnClickAsync(ButtonLike& button, CancellationToken token = {}) {
    return FirstAsync(Observable<Unit>(button.OnClickAsObservable()), std::move(token));
}

namespace Detail {
template <class T>
struct SequentialAwait {
    std::function<Task<void>(const T&, CancellationToken)> handler;
    CancellationTokenSource cancel;
    std::deque<T> queue;
    bool running = false;
};

template <class T>
Task<void> DrainSequentially(std::shared_ptr<SequentialAwait<T>> state) {
    state->running = true;
    while (!state->queue.empty() && !state->cancel.IsCancellationRequested()) {
        T value = std::move(state->queue.front());
        state->queue.pop_front();
        try {
            co_await state->handler(value, state->cancel.Token());
        } catch (...) {
            Engine::Detail::ReportUnobservedError(std::current_exception());
        }
    }
    state->running = false;
}
} // namespace Detail

// Each value runs the handler; a value arriving while an earlier run is still awaited waits its turn. Disposing
// the subscription (or the stream's end) cancels the token given to the handler. A failing run is logged; the
// next value runs all the same.
template <class T>
Disposable SubscribeAwait(const Observable<T>& stream, std::function<Task<void>(const T&, CancellationToken)> handler) {
    auto state = std::make_shared<Detail::SequentialAwait<T>>();
    state->handler = std::move(handler);
    std::weak_ptr<Detail::SequentialAwait<T>> weak = state;
    Disposable subscription = stream.Subscribe(Observer<T>{[state](const T& value) {
                                                               state->queue.push_back(value);
                                                               if (!state->running)
                                                                   Detail::DrainSequentially(state).Forget();
                                                           },
                                                           nullptr,
                                                           [weak] {
                                                               if (auto s = weak.lock()) s->cancel.Cancel();
                                                           }});
    return Disposable::Create([subscription, weak]() mutable {
        subscription.Dispose();
        if (auto s = weak.lock(); s && !s->cancel.IsDisposed()) s->cancel.Cancel();
    });
}

} // namespace Engine::Async
