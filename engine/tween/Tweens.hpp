#pragma once
// Tweens: the tween-and-sequence facade: value tweens through a getter and a setter, transform moves, scales,
// rotations and punches, alpha fades and sequences, each started with the default ease and driven by the engine.

#include "engine/core/Transform.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenFactory.hpp"
#include "engine/tween/TweenSettings.hpp"

#include <functional>
#include <utility>

namespace Engine {

class Tweens {
public:
    // From the getter's value when the tween starts to `end`; T is float, int, Vector2, Vector3 or Color.
    template <Tweenable T, class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, T end, float duration) {
        return Tween(TweenFactory::To<T>(TweenLibrary::Tweens, DefaultCurve(), std::function<T()>(getter),
                                         std::function<void(T)>(setter), end, duration)
                         .id);
    }
    // The alpha of a colour to `endAlpha`; the other channels are left as the getter reads them.
    template <class Getter, class Setter>
    static Tween Fade(Getter&& getter, Setter&& setter, float endAlpha, float duration) {
        return Tween(TweenFactory::Alpha(TweenLibrary::Tweens, DefaultCurve(), std::function<Color()>(getter),
                                         std::function<void(Color)>(setter), endAlpha, duration)
                         .id);
    }

    // Transform tweens die with their transform.
    static Tween Move(Transform& target, const Vector3& end, float duration);
    static Tween LocalMove(Transform& target, const Vector3& end, float duration);
    static Tween Scale(Transform& target, const Vector3& end, float duration);
    static Tween Scale(Transform& target, float end, float duration);
    static Tween Rotate(Transform& target, const Vector3& endEulerAngles, float duration);
    static Tween LocalRotate(Transform& target, const Vector3& endEulerAngles, float duration);
    // Punches the local scale around its start value and ends exactly on it.
    static Tween PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);

    static Sequence CreateSequence();

    // Kills every tween of this facade (not those of the builder facade); returns how many.
    static int KillAll(bool complete = false);
    // Live tweens and sequences of this facade, nested ones not counted.
    static int ActiveCount() noexcept;

    static Ease defaultEase() noexcept { return TweenSettings::defaultEase(); }
    static void defaultEase(Ease ease) noexcept { TweenSettings::defaultEase(ease); }

private:
    static EaseCurve DefaultCurve() noexcept { return TweenSettings::CurveOf(TweenSettings::defaultEase()); }
    static Tween OnTransform(Transform& target, const Vector3& end, float duration, Vector3 (Transform::*get)() const,
                             void (Transform::*set)(const Vector3&));
};

} // namespace Engine
