/*
 * Maps a progress value to an eased one by a closed formula for each curve, with no state between
 * calls. Evaluate settles both ends first, then picks the formula; the power, bounce and elastic
 * families share the helpers above it. In-out curves use one formula per half, and the halves meet
 * at 0.5.
 */
#include "engine/tween/Easing.hpp"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness that touch 1 where they join. As n is d squared, the first
// reaches 1 at t = 1 / 2.75; the second has its low point of 0.75 at 1.5 / 2.75 and is back at
// 0.25 + 0.75 = 1 at 2 / 2.75.
float OutBounce(float t) noexcept {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The decaying sine of the elastic curves: amplitude * 2^exponent * sin((phase - shift) * 2 pi / period).
float ElasticWave(float exponent, float phase, const EaseParameters& p, float defaultPeriod) noexcept {
    const float period = p.period > 0.f ? p.period : defaultPeriod;
    // Below 1, the asin argument under this line would exceed 1 and give NaN.
    const float amplitude = p.amplitude < 1.f ? 1.f : p.amplitude;
    // This shift makes the wave exactly -1 at exponent 0 and phase 0, whatever the amplitude,
    // which the elastic curves rely on to meet their end values.
    const float shift = period / (2.f * Pi) * std::asin(1.f / amplitude);
    return amplitude * std::exp2(exponent) * std::sin((phase - shift) * (2.f * Pi) / period);
}

float Power(float t, int n) noexcept {
    float r = t;
    for (int i = 1; i < n; ++i)
        r *= t;
    return r;
}

float InPower(float t, int n) noexcept {
    return Power(t, n);
}
float OutPower(float t, int n) noexcept {
    return 1.f - Power(1.f - t, n);
}
float InOutPower(float t, int n) noexcept {
    // The factor 2^(n-1) joins the halves: for n = 3 at t = 0.5, the first gives 4 * 0.125 = 0.5
    // and the second 1 - 1 / 2 = 0.5.
    return t < 0.5f ? Power(2.f, n - 1) * Power(t, n) : 1.f - Power(-2.f * t + 2.f, n) / 2.f;
}

} // namespace

float Easing::Evaluate(EaseCurve curve, float t, const EaseParameters& p) noexcept {
    if (!(t > 0.f)) return 0.f; // also NaN
    // Exact ends matter because some formulas only come close: InExpo would give 2^-10 at 0, not
    // 0.
    if (t >= 1.f) return 1.f;
    const float s = p.overshoot;
    switch (curve) {
    case EaseCurve::InSine:
        return 1.f - std::cos(t * Pi / 2.f);
    case EaseCurve::OutSine:
        return std::sin(t * Pi / 2.f);
    case EaseCurve::InOutSine:
        return -(std::cos(Pi * t) - 1.f) / 2.f;
    case EaseCurve::InQuad:
        return InPower(t, 2);
    case EaseCurve::OutQuad:
        return OutPower(t, 2);
    case EaseCurve::InOutQuad:
        return InOutPower(t, 2);
    case EaseCurve::InCubic:
        return InPower(t, 3);
    case EaseCurve::OutCubic:
        return OutPower(t, 3);
    case EaseCurve::InOutCubic:
        return InOutPower(t, 3);
    case EaseCurve::InQuart:
        return InPower(t, 4);
    case EaseCurve::OutQuart:
        return OutPower(t, 4);
    case EaseCurve::InOutQuart:
        return InOutPower(t, 4);
    case EaseCurve::InQuint:
        return InPower(t, 5);
    case EaseCurve::OutQuint:
        return OutPower(t, 5);
    case EaseCurve::InOutQuint:
        return InOutPower(t, 5);
    case EaseCurve::InExpo:
        return std::exp2(10.f * t - 10.f);
    case EaseCurve::OutExpo:
        return 1.f - std::exp2(-10.f * t);
    case EaseCurve::InOutExpo:
        return t < 0.5f ? std::exp2(20.f * t - 10.f) / 2.f : (2.f - std::exp2(-20.f * t + 10.f)) / 2.f;
    case EaseCurve::InCirc:
        return 1.f - std::sqrt(1.f - t * t);
    case EaseCurve::OutCirc:
        return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case EaseCurve::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                        : (std::sqrt(1.f - (-2.f * t + 2.f) * (-2.f * t + 2.f)) + 1.f) / 2.f;
    case EaseCurve::InElastic:
        return -ElasticWave(10.f * (t - 1.f), t - 1.f, p, 0.3f);
    case EaseCurve::OutElastic:
        return ElasticWave(-10.f * t, t, p, 0.3f) + 1.f;
    case EaseCurve::InOutElastic: {
        // Runs from -1 to 1, so the swings are largest at the middle, where the wave is -1 and
        // both halves give 0.5.
        const float u = 2.f * t - 1.f;
        return t < 0.5f ? -ElasticWave(10.f * u, u, p, 0.45f) / 2.f : ElasticWave(-10.f * u, u, p, 0.45f) / 2.f + 1.f;
    }
    case EaseCurve::InBack:
        // A positive overshoot takes the result below 0 at first: with s = 1 it stays negative
        // until t = 0.5.
        return (s + 1.f) * t * t * t - s * t * t;
    case EaseCurve::OutBack: {
        const float u = t - 1.f;
        return 1.f + (s + 1.f) * u * u * u + s * u * u;
    }
    case EaseCurve::InOutBack: {
        const float c = s * 1.525f;
        const float u = 2.f * t;
        return t < 0.5f ? u * u * ((c + 1.f) * u - c) / 2.f
                        : ((u - 2.f) * (u - 2.f) * ((c + 1.f) * (u - 2.f) + c) + 2.f) / 2.f;
    }
    case EaseCurve::InBounce:
        return 1.f - OutBounce(1.f - t);
    case EaseCurve::OutBounce:
        return OutBounce(t);
    case EaseCurve::InOutBounce:
        return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    case EaseCurve::Linear:
    default:
        return t;
    }
}

} // namespace Engine
