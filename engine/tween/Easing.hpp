#pragma once
// The 31 easing curves both tween facades share, numbered Linear 0 .. InOutBounce 30, and their evaluation.
// Every curve is exact at 0 and 1; back curves take an overshoot, elastic curves an amplitude and a period.

#include "engine/tween/EaseNames.hpp"

#include <cstdint>

namespace Engine {

enum class EaseCurve : std::int32_t { ENGINE_EASE_NAMES(ENGINE_EASE_ENUMERATOR) };

inline constexpr int EaseCurveCount = 31;

struct EaseParameters {
    float overshoot = 1.70158f; // back curves: how far they swing past their ends
    float amplitude = 1.f;      // elastic curves; values below 1 count as 1
    float period = 0.f;         // elastic curves; 0 or less: 0.3, and 0.45 for the in-out curve
};

class Easing {
public:
    // Eased progress for t in [0, 1]; t outside is clamped, and a curve outside the set is linear.
    static float Evaluate(EaseCurve curve, float t, const EaseParameters& parameters = {}) noexcept;
};

} // namespace Engine
