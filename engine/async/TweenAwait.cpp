/*
 * Turns the end of a tween into a task. A completion source is handed to the tween's end callback,
 * while a cancellation callback on the token holds only a weak handle to it; whichever completes
 * the source first decides how the await ends, and later attempts are ignored.
 */
#include "engine/async/TweenAwait.hpp"

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/core/Errors.hpp"

namespace Engine::Async {
namespace {

// The default covers CancelAwait and the forms ending in AndCancelAwait, so a newly added
// behaviour cancels the await unless it is listed above.
bool CancelsAwait(TweenCancelBehaviour behaviour) noexcept {
    switch (behaviour) {
    case TweenCancelBehaviour::Kill:
    case TweenCancelBehaviour::KillWithCompleteCallback:
    case TweenCancelBehaviour::Complete:
    case TweenCancelBehaviour::CompleteWithSequenceCallback:
        return false;
    default:
        return true;
    }
}

// Pairs of behaviours share a branch because they differ only in how the await ends, which
// CancelsAwait decides.
void ApplyToTween(const TweenAwaitHooks& hooks, TweenCancelBehaviour behaviour) {
    switch (behaviour) {
    case TweenCancelBehaviour::Kill:
    case TweenCancelBehaviour::KillAndCancelAwait:
        hooks.kill(false);
        break;
    case TweenCancelBehaviour::KillWithCompleteCallback:
    case TweenCancelBehaviour::KillWithCompleteCallbackAndCancelAwait:
        hooks.kill(true);
        break;
    case TweenCancelBehaviour::Complete:
    case TweenCancelBehaviour::CompleteAndCancelAwait:
        hooks.complete(false);
        break;
    case TweenCancelBehaviour::CompleteWithSequenceCallback:
    case TweenCancelBehaviour::CompleteWithSequenceCallbackAndCancelAwait:
        hooks.complete(true);
        break;
    case TweenCancelBehaviour::CancelAwait:
        break;
    }
}

} // namespace

Task<void> AwaitTween(TweenAwaitHooks hooks, CancellationToken token, TweenCancelBehaviour behaviour) {
    if (!hooks.isActive || !hooks.onEnd || !hooks.kill || !hooks.complete) throw ArgumentNullError("hooks");
    if (!hooks.isActive()) co_return;
    Task<void> ended;
    TaskCompletionSource<void>::Weak weak(std::weak_ptr<Detail::PromiseState<void>>{});
    {
        // The block drops this copy of the source, leaving the callback's copy as its owner. If
        // the tween discards the callback uncalled, the source is abandoned and the await ends
        // with the cancellation error; a copy kept in this frame would prevent that.
        TaskCompletionSource<void> done;
        ended = done.GetTask();
        weak = done.GetWeak();
        hooks.onEnd([done]() mutable { done.TrySetResult(); });
    }
    // The await is cancelled before the tween is touched, so its own end callback cannot count as a normal end.
    auto registration = token.Register([hooks, weak, behaviour]() mutable {
        if (CancelsAwait(behaviour)) weak.TrySetCanceled();
        if (hooks.isActive()) ApplyToTween(hooks, behaviour);
        // Gives a normal end if nothing has completed the source yet. With CancelAwait, for
        // example, the source is already cancelled above, so this changes nothing.
        weak.TrySetResult();
    });
    // Disposes the registration on a normal end, on an error and when the suspended coroutine is
    // destroyed.
    struct End {
        CancellationTokenRegistration registration;
        ~End() { registration.Dispose(); }
    } end{registration};
    co_await ended;
}

} // namespace Engine::Async
