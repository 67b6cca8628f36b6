#pragma once
// Helpers over 3D integer vectors: component setters and sums, component-wise extremes and clamping, and To(v)
// for conversions and swizzles. Every member returns a new vector.

#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector3Int.hpp"

#include <algorithm>

namespace Vantor::Vector3IntExt {

using Engine::Vector3Int;

constexpr Vector3Int SetX(Vector3Int v, int x) noexcept {
    return {x, v.y, v.z};
}
constexpr Vector3Int SetY(Vector3Int v, int y) noexcept {
    return {v.x, y, v.z};
}
constexpr Vector3Int SetZ(Vector3Int v, int z) noexcept {
    return {v.x, v.y, z};
}
constexpr Vector3Int Add(Vector3Int v, Vector3Int o) noexcept {
    return {v.x + o.x, v.y + o.y, v.z + o.z};
}
constexpr Vector3Int Add(Vector3Int v, int x, int y, int z) noexcept {
    return {v.x + x, v.y + y, v.z + z};
}
constexpr Vector3Int AddX(Vector3Int v, int x) noexcept {
    return {v.x + x, v.y, v.z};
}
constexpr Vector3Int AddY(Vector3Int v, int y) noexcept {
    return {v.x, v.y + y, v.z};
}
constexpr Vector3Int AddZ(Vector3Int v, int z) noexcept {
    return {v.x, v.y, v.z + z};
}
constexpr Vector3Int Min(Vector3Int v, Vector3Int o) noexcept {
    return {std::min(v.x, o.x), std::min(v.y, o.y), std::min(v.z, o.z)};
}
constexpr Vector3Int Max(Vector3Int v, Vector3Int o) noexcept {
    return {std::max(v.x, o.x), std::max(v.y, o.y), std::max(v.z, o.z)};
}

constexpr Vector3Int Clamp(Vector3Int v, Vector3Int min, Vector3Int max) noexcept {
    auto clamp = [](int c, int lo, int hi) { return c < lo ? lo : (c > hi ? hi : c); };
    return {clamp(v.x, min.x, max.x), clamp(v.y, min.y, max.y), clamp(v.z, min.z, max.z)};
}

struct to {
    Vector3Int v;
    constexpr Engine::Vector2Int Vec2Int() const noexcept { return {v.x, v.y}; }
    constexpr Engine::Vector3 Float() const noexcept {
        return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
    }
    constexpr Engine::Vector2Int XZ() const noexcept { return {v.x, v.z}; }
    constexpr Vector3Int XZY() const noexcept { return {v.x, v.z, v.y}; }
    constexpr Vector3Int YXZ() const noexcept { return {v.y, v.x, v.z}; }
    constexpr Vector3Int YZX() const noexcept { return {v.y, v.z, v.x}; }
    constexpr Vector3Int ZXY() const noexcept { return {v.z, v.x, v.y}; }
    constexpr Vector3Int ZYX() const noexcept { return {v.z, v.y, v.x}; }
};

constexpr to To(Vector3Int v) noexcept {
    return {v};
}

} // namespace Vantor::Vector3IntExt
