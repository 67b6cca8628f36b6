#pragma once
// TweenExt: the toolkit's ease names on the tween-and-sequence facade, sequence building from arrays, and awaiting
// a tween bound to a cancellation token or to an object's lifetime, with a process-wide default cancel behaviour.

#include "Scripts/Custom/Extension/EaseType.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/async/TweenAwait.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tween.hpp"

#include <optional>
#include <span>

namespace Vantor::TweenExt {

// Starts as KillAndCancelAwait; every runtime starts from it again.
Engine::TweenCancelBehaviour DefaultCancelBehaviour() noexcept;
void DefaultCancelBehaviour(Engine::TweenCancelBehaviour behaviour) noexcept;

// Ends when the tween completes or is killed; a cancelled token applies the behaviour (the default when none).
Engine::Task<void> AddTo(const Engine::Tween& tween, Engine::CancellationToken token,
                         std::optional<Engine::TweenCancelBehaviour> behaviour = std::nullopt);
// Links the tween to the object (killed with it) and ends the await with the object's destroy; an object that is
// already gone ends it at once with the cancellation error, before the tween is touched.
Engine::Task<void> AddTo(const Engine::Tween& tween, const Engine::Ref<Engine::SceneObject>& object,
                         std::optional<Engine::TweenCancelBehaviour> behaviour = std::nullopt);
Engine::Task<void> AddTo(const Engine::Tween& tween, const Engine::Ref<Engine::Component>& component,
                         std::optional<Engine::TweenCancelBehaviour> behaviour = std::nullopt);

// In array order; a tween that refers to nothing raises NullReferenceError.
Engine::Sequence& Appends(Engine::Sequence& sequence, std::span<const Engine::Tween> tweens);
Engine::Sequence& Joins(Engine::Sequence& sequence, std::span<const Engine::Tween> tweens);

namespace Detail {
// The facade's ease of the same name (its number is one higher); values outside 0..30 give its default ease.
Engine::Ease GetEase(EaseType ease) noexcept;
} // namespace Detail

template <class T>
T& SetEase(T& t, EaseType ease) {
    return t.SetEase(Detail::GetEase(ease));
}
// With the overshoot of the back curves.
template <class T>
T& SetEase(T& t, EaseType ease, float overshoot) {
    return t.SetEase(Detail::GetEase(ease), overshoot);
}
// With the amplitude and period of the elastic curves.
template <class T>
T& SetEase(T& t, EaseType ease, float amplitude, float period) {
    return t.SetEase(Detail::GetEase(ease), amplitude, period);
}

} // namespace Vantor::TweenExt
