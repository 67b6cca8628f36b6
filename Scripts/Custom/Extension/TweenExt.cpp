/*
 * Lets a coroutine wait for a tween, adds spans of tweens to a sequence and maps ease numbers. The
 * component form of AddTo resolves to the scene-object form, which links the tween and takes the
 * object's destroy token; that form ends in the token form, where hooks around the tween go to
 * AwaitTween. One process-wide default behaviour fills in when the caller passes none.
 */
#include "Scripts/Custom/Extension/TweenExt.hpp"

#include "engine/async/DestroyCancellation.hpp"
#include "engine/async/OperationCanceledError.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/TweenSettings.hpp"

#include <cstdint>
#include <functional>
#include <utility>

namespace Vantor::TweenExt {
namespace {

constexpr Engine::TweenCancelBehaviour initialBehaviour = Engine::TweenCancelBehaviour::KillAndCancelAwait;
Engine::TweenCancelBehaviour defaultBehaviour = initialBehaviour;
// The comma expression runs the registration during static initialisation and then gives the
// constant its value.
const bool resetRegistered =
    (Engine::Runtime::RegisterReset(&defaultBehaviour, [] { defaultBehaviour = initialBehaviour; }), true);

void RequireTween(const Engine::Tween& tween) {
    if (tween.id() == 0) throw Engine::NullReferenceError("The tween refers to nothing.");
}

// The await's view of a tween: its finished listener reports the end, kill and complete act on it by id.
Engine::TweenAwaitHooks HooksOf(Engine::Tween tween) {
    return {
        [tween] { return tween.IsActive(); },
        [tween](std::function<void()> onEnd) mutable {
            // The listener ignores its bool argument, so onEnd runs whichever value is reported.
            tween.AddFinishedListener([onEnd = std::move(onEnd)](bool) { onEnd(); });
        },
        [tween](bool runCompleteCallback) mutable {
            if (runCompleteCallback)
                tween.KillWithCompleteCallback();
            else
                tween.Kill();
        },
        [tween](bool runSequenceCallbacks) mutable { tween.Complete(runSequenceCallbacks); },
    };
}

// The unreachable co_return makes this a coroutine, so the error is raised inside the task's body
// and not as a plain throw from AddTo.
Engine::Task<void> Canceled() {
    throw Engine::OperationCanceledError();
    co_return;
}

} // namespace

Engine::TweenCancelBehaviour DefaultCancelBehaviour() noexcept {
    return defaultBehaviour;
}
void DefaultCancelBehaviour(Engine::TweenCancelBehaviour behaviour) noexcept {
    defaultBehaviour = behaviour;
}

Engine::Task<void> AddTo(const Engine::Tween& tween, Engine::CancellationToken token,
                         std::optional<Engine::TweenCancelBehaviour> behaviour) {
    // AddTo is a plain function, so this error is thrown at the call itself and not by the
    // returned task.
    RequireTween(tween);
    // The default is read now, so changing it later does not affect a wait that has already begun.
    return Engine::Async::AwaitTween(HooksOf(tween), std::move(token), behaviour.value_or(defaultBehaviour));
}

Engine::Task<void> AddTo(const Engine::Tween& tween, const Engine::Ref<Engine::SceneObject>& object,
                         std::optional<Engine::TweenCancelBehaviour> behaviour) {
    RequireTween(tween);
    Engine::SceneObject* target = object.Get();
    if (!target) return Canceled();
    Engine::CancellationToken token = Engine::GetCancellationTokenOnDestroy(*target);
    // The parameter is const, so the link is set through a copy of the handle, and that copy is
    // the one awaited.
    Engine::Tween linked = tween;
    linked.SetLink(*target);
    return AddTo(linked, std::move(token), behaviour);
}

Engine::Task<void> AddTo(const Engine::Tween& tween, const Engine::Ref<Engine::Component>& component,
                         std::optional<Engine::TweenCancelBehaviour> behaviour) {
    RequireTween(tween);
    Engine::Component* target = component.Get();
    if (!target) return Canceled();
    return AddTo(tween, Engine::Ref<Engine::SceneObject>(target->sceneObject()), behaviour);
}

Engine::Sequence& Appends(Engine::Sequence& sequence, std::span<const Engine::Tween> tweens) {
    if (sequence.id() == 0) throw Engine::NullReferenceError("The sequence refers to nothing.");
    for (const Engine::Tween& tween : tweens) {
        // Checked one by one: if the third tween refers to nothing, the first two are already
        // appended when the error leaves.
        RequireTween(tween);
        sequence.Append(tween);
    }
    return sequence;
}

Engine::Sequence& Joins(Engine::Sequence& sequence, std::span<const Engine::Tween> tweens) {
    if (sequence.id() == 0) throw Engine::NullReferenceError("The sequence refers to nothing.");
    for (const Engine::Tween& tween : tweens) {
        RequireTween(tween);
        sequence.Join(tween);
    }
    return sequence;
}

namespace Detail {

Engine::Ease GetEase(EaseType ease) noexcept {
    // As unsigned, -1 becomes 4294967295, so a single comparison rejects both ends; 0 maps to 1
    // and 30 to 31.
    const auto value = static_cast<std::uint32_t>(ease);
    if (value < 31u) return static_cast<Engine::Ease>(static_cast<std::int32_t>(value) + 1);
    return Engine::TweenSettings::defaultEase();
}

} // namespace Detail

} // namespace Vantor::TweenExt
