#pragma once
// Helpers over 2D float vectors: component setters and sums, component-wise extremes and clamping, tolerant
// equality, the uniform test, and To(v) for conversions and swizzles. Every member returns a new vector.

#include "Scripts/Custom/Extension/FloatExtValue.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector2Int.hpp"

#include <algorithm>
#include <cmath>

namespace Vantor::Vector2Ext {

using Engine::Vector2;

constexpr Vector2 SetX(Vector2 v, float x) noexcept {
    return {x, v.y};
}
constexpr Vector2 SetY(Vector2 v, float y) noexcept {
    return {v.x, y};
}
constexpr Vector2 Add(Vector2 v, Vector2 o) noexcept {
    return {v.x + o.x, v.y + o.y};
}
constexpr Vector2 Add(Vector2 v, float x, float y) noexcept {
    return {v.x + x, v.y + y};
}
constexpr Vector2 AddX(Vector2 v, float x) noexcept {
    return {v.x + x, v.y};
}
constexpr Vector2 AddY(Vector2 v, float y) noexcept {
    return {v.x, v.y + y};
}
constexpr Vector2 Min(Vector2 v, Vector2 o) noexcept {
    return {std::min(v.x, o.x), std::min(v.y, o.y)};
}
constexpr Vector2 Max(Vector2 v, Vector2 o) noexcept {
    return {std::max(v.x, o.x), std::max(v.y, o.y)};
}

// Below the minimum takes the minimum, else above the maximum takes the maximum, per component.
constexpr Vector2 Clamp(Vector2 v, Vector2 min, Vector2 max) noexcept {
    auto clamp = [](float c, float lo, float hi) { return c < lo ? lo : (c > hi ? hi : c); };
    return {clamp(v.x, min.x, max.x), clamp(v.y, min.y, max.y)};
}

inline bool SafeEquals(Vector2 v, float value, float threshold = 0.001f) noexcept {
    return std::fabs(v.x - value) <= threshold && std::fabs(v.y - value) <= threshold;
}
inline bool SafeEquals(Vector2 v, Vector2 o, float threshold = 0.001f) noexcept {
    return std::fabs(v.x - o.x) <= threshold && std::fabs(v.y - o.y) <= threshold;
}

inline bool IsUniform(Vector2 v) noexcept {
    return Engine::Mathf::Approximately(v.x, v.y);
}

struct to {
    Vector2 v;
    // Components truncated toward zero; NaN and values beyond the 32-bit range give the smallest 32-bit integer.
    constexpr Engine::Vector2Int Int() const noexcept { return {FloatExt::ToInt(v.x), FloatExt::ToInt(v.y)}; }
    constexpr Vector2 YX() const noexcept { return {v.y, v.x}; }
};

constexpr to To(Vector2 v) noexcept {
    return {v};
}

} // namespace Vantor::Vector2Ext
