#pragma once
// Helpers over 3D float vectors: component setters and sums, component-wise extremes and clamping, tolerant
// equality, the uniform test, screen points, parsing "(x, y, z)" and To(v) for conversions and swizzles.

#include "Scripts/Custom/Extension/FloatExtValue.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector3Int.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine {
class Camera;
}

namespace Vantor::Vector3Ext {

using Engine::Vector3;

constexpr Vector3 SetX(Vector3 v, float x) noexcept {
    return {x, v.y, v.z};
}
constexpr Vector3 SetY(Vector3 v, float y) noexcept {
    return {v.x, y, v.z};
}
constexpr Vector3 SetZ(Vector3 v, float z) noexcept {
    return {v.x, v.y, z};
}
constexpr Vector3 Add(Vector3 v, Vector3 o) noexcept {
    return {v.x + o.x, v.y + o.y, v.z + o.z};
}
constexpr Vector3 Add(Vector3 v, float x, float y, float z) noexcept {
    return {v.x + x, v.y + y, v.z + z};
}
constexpr Vector3 AddX(Vector3 v, float x) noexcept {
    return {v.x + x, v.y, v.z};
}
constexpr Vector3 AddY(Vector3 v, float y) noexcept {
    return {v.x, v.y + y, v.z};
}
constexpr Vector3 AddZ(Vector3 v, float z) noexcept {
    return {v.x, v.y, v.z + z};
}
constexpr Vector3 Min(Vector3 v, Vector3 o) noexcept {
    return {std::min(v.x, o.x), std::min(v.y, o.y), std::min(v.z, o.z)};
}
constexpr Vector3 Max(Vector3 v, Vector3 o) noexcept {
    return {std::max(v.x, o.x), std::max(v.y, o.y), std::max(v.z, o.z)};
}

constexpr Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max) noexcept {
    auto clamp = [](float c, float lo, float hi) { return c < lo ? lo : (c > hi ? hi : c); };
    return {clamp(v.x, min.x, max.x), clamp(v.y, min.y, max.y), clamp(v.z, min.z, max.z)};
}

inline bool SafeEquals(Vector3 v, float value, float threshold = 0.001f) noexcept {
    return std::fabs(v.x - value) <= threshold && std::fabs(v.y - value) <= threshold &&
           std::fabs(v.z - value) <= threshold;
}
inline bool SafeEquals(Vector3 v, Vector3 o, float threshold = 0.001f) noexcept {
    return std::fabs(v.x - o.x) <= threshold && std::fabs(v.y - o.y) <= threshold && std::fabs(v.z - o.z) <= threshold;
}

inline bool IsUniform(Vector3 v) noexcept {
    return Engine::Mathf::Approximately(v.x, v.y) && Engine::Mathf::Approximately(v.x, v.z);
}

// The camera's screen point of a world point, as (screen x, screen y, 0).
Vector3 WorldToScreenPoint(Vector3 v, const Engine::Camera& camera);

// "(x, y, z)": brackets trimmed from both ends, split at ",", each of the first three parts parsed in the current
// culture; a part that does not parse leaves its component 0.
Vector3 StringToVector3(std::u16string_view input);

struct to {
    Vector3 v;
    constexpr Engine::Vector2 Vec2() const noexcept { return {v.x, v.y}; }
    // Components truncated toward zero; NaN and values beyond the 32-bit range give the smallest 32-bit integer.
    constexpr Engine::Vector3Int Int() const noexcept {
        return {FloatExt::ToInt(v.x), FloatExt::ToInt(v.y), FloatExt::ToInt(v.z)};
    }
    constexpr Engine::Vector2 XZ() const noexcept { return {v.x, v.z}; }
    constexpr Vector3 XZY() const noexcept { return {v.x, v.z, v.y}; }
    constexpr Vector3 YXZ() const noexcept { return {v.y, v.x, v.z}; }
    constexpr Vector3 YZX() const noexcept { return {v.y, v.z, v.x}; }
    constexpr Vector3 ZXY() const noexcept { return {v.z, v.x, v.y}; }
    constexpr Vector3 ZYX() const noexcept { return {v.z, v.y, v.x}; }
};

constexpr to To(Vector3 v) noexcept {
    return {v};
}

} // namespace Vantor::Vector3Ext
