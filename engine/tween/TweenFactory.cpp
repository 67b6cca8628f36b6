/*
 * Builds punch and alpha tweens as pairs of closures handed to the engine: a capture that reads
 * the start value and an apply that writes the value for an eased progress. The two share the
 * start value through a shared_ptr, so capture has to run before apply. PunchOffset is pure
 * arithmetic whose result the punch's apply adds to the captured start.
 */
#include "engine/tween/TweenFactory.hpp"

#include "engine/core/Mathf.hpp"

#include <algorithm>
#include <numbers>

namespace Engine {

TweenRecord& TweenFactory::Punch(TweenLibrary library, EaseCurve ease, std::function<Vector3()> getter,
                                 std::function<void(Vector3)> setter, const Vector3& punch, float duration, int vibrato,
                                 float elasticity) {
    if (!getter) throw ArgumentNullError("getter");
    if (!setter) throw ArgumentNullError("setter");
    const float seconds = duration > 0.f ? duration : 0.f;
    // Vibrato 10 over 0.5 seconds gives 5 segments; the floor of 2 keeps one way out and one back
    // even for a zero duration.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * seconds));
    const float backswing = Mathf::Clamp01(elasticity);
    auto start = std::make_shared<Vector3>();
    auto capture = [start, getter = std::move(getter)] { *start = getter(); };
    auto apply = [start, setter = std::move(setter), punch, swings, backswing](float eased, int) {
        setter(eased >= 1.f || eased <= 0.f ? *start : *start + PunchOffset(punch, swings, backswing, eased));
    };
    return TweenEngine::Require().Create(library, duration, ease, std::move(capture), std::move(apply));
}

TweenRecord& TweenFactory::Alpha(TweenLibrary library, EaseCurve ease, std::function<Color()> getter,
                                 std::function<void(Color)> setter, float endAlpha, float duration) {
    if (!getter) throw ArgumentNullError("getter");
    if (!setter) throw ArgumentNullError("setter");
    auto from = std::make_shared<float>(0.f);
    // The getter is copied here, not moved, because apply calls it again on each write.
    auto capture = [from, getter] { *from = getter().a; };
    auto apply = [from, getter, setter = std::move(setter), endAlpha](float eased, int increments) {
        Color color = getter();
        const float change = endAlpha - *from;
        // From 0 to 0.25 at eased 0.5 with 2 increments: 0.125 + 0.5 = 0.625.
        color.a = (eased == 1.f ? endAlpha : *from + change * eased) + change * static_cast<float>(increments);
        setter(color);
    };
    return TweenEngine::Require().Create(library, duration, ease, std::move(capture), std::move(apply));
}

Vector3 TweenFactory::PunchOffset(const Vector3& punch, int swings, float elasticity, float t) noexcept {
    if (!(t > 0.f) || t >= 1.f || swings < 2) return Vector3::zero;
    // Waypoint i swings to +punch (even) or -elasticity * punch (odd), shrinking linearly to rest at the last one.
    const auto waypoint = [&](int i) {
        if (i < 0 || i >= swings - 1) return 0.f;
        const float decay = static_cast<float>(swings - 1 - i) / static_cast<float>(swings - 1);
        return (i % 2 == 0 ? 1.f : -elasticity) * decay;
    };
    const float scaled = t * static_cast<float>(swings);
    // For t just below 1 the product can round up to swings, which would be one segment too many.
    const int segment = std::min(static_cast<int>(scaled), swings - 1);
    const float local = scaled - static_cast<float>(segment);
    // With 5 swings and elasticity 1, t = 0.3 gives scaled 1.5, so segment 1 is half done: midway
    // between 1 and -0.75, or 0.125 times the punch.
    const float smooth = 0.5f - 0.5f * std::cos(local * std::numbers::pi_v<float>);
    return punch * Mathf::LerpUnclamped(waypoint(segment - 1), waypoint(segment), smooth);
}

} // namespace Engine
