#pragma once
// Helpers over 2D integer vectors: component setters and sums, component-wise extremes and clamping, and To(v)
// for conversions and swizzles. Every member returns a new vector.

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector2Int.hpp"

#include <algorithm>

namespace Vantor::Vector2IntExt {

using Engine::Vector2Int;

constexpr Vector2Int SetX(Vector2Int v, int x) noexcept {
    return {x, v.y};
}
constexpr Vector2Int SetY(Vector2Int v, int y) noexcept {
    return {v.x, y};
}
constexpr Vector2Int Add(Vector2Int v, Vector2Int o) noexcept {
    return {v.x + o.x, v.y + o.y};
}
constexpr Vector2Int Add(Vector2Int v, int x, int y) noexcept {
    return {v.x + x, v.y + y};
}
constexpr Vector2Int AddX(Vector2Int v, int x) noexcept {
    return {v.x + x, v.y};
}
constexpr Vector2Int AddY(Vector2Int v, int y) noexcept {
    return {v.x, v.y + y};
}
constexpr Vector2Int Min(Vector2Int v, Vector2Int o) noexcept {
    return {std::min(v.x, o.x), std::min(v.y, o.y)};
}
constexpr Vector2Int Max(Vector2Int v, Vector2Int o) noexcept {
    return {std::max(v.x, o.x), std::max(v.y, o.y)};
}

constexpr Vector2Int Clamp(Vector2Int v, Vector2Int min, Vector2Int max) noexcept {
    auto clamp = [](int c, int lo, int hi) { return c < lo ? lo : (c > hi ? hi : c); };
    return {clamp(v.x, min.x, max.x), clamp(v.y, min.y, max.y)};
}

struct to {
    Vector2Int v;
    constexpr Engine::Vector2 Float() const noexcept { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
    constexpr Vector2Int YX() const noexcept { return {v.y, v.x}; }
};

constexpr to To(Vector2Int v) noexcept {
    return {v};
}

} // namespace Vantor::Vector2IntExt
