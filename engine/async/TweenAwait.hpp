#pragma once
// Awaiting a tween through the hooks the tween engine provides: the await ends when the tween completes or is
// killed, or ends early as the cancel behaviour says when the token is cancelled. The tween owns the completion
// callback it is given; a tween destroyed without calling it ends the await with the cancellation error.

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"

#include <functional>

namespace Engine {

// What happens to the tween when the await's token is cancelled, and whether the await then ends with the
// cancellation error (the ...AndCancelAwait forms and CancelAwait) or normally.
enum class TweenCancelBehaviour {
    Kill,
    KillAndCancelAwait,
    KillWithCompleteCallback,
    KillWithCompleteCallbackAndCancelAwait,
    Complete,
    CompleteAndCancelAwait,
    CompleteWithSequenceCallback,
    CompleteWithSequenceCallbackAndCancelAwait,
    CancelAwait, // the tween runs on
};

struct TweenAwaitHooks {
    std::function<bool()> isActive;                     // false once the tween has ended (or never started)
    std::function<void(std::function<void()>)> onEnd;   // keeps a callback run once when the tween completes or dies
    std::function<void(bool runCompleteCallback)> kill; // kills the tween
    std::function<void(bool runSequenceCallbacks)> complete; // jumps to its end
};

namespace Async {
// Ends at once for a tween that is not active. A cancelled token applies the behaviour at once.
Task<void> AwaitTween(TweenAwaitHooks hooks, CancellationToken token = {},
                      TweenCancelBehaviour behaviour = TweenCancelBehaviour::KillAndCancelAwait);
} // namespace Async

} // namespace Engine
