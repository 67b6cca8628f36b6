#pragma once
// An axis-aligned 2D rectangle by position and size: screen regions, UI layout, texture areas.
// Edge setters move one edge and keep the opposite one; Contains includes the min edges, not the max ones.

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace Engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() noexcept = default;
    constexpr Rect(float x, float y, float width, float height) noexcept : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size) noexcept
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) noexcept {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // The edges as stored: with a negative size xMax lies left of xMin and the rectangle contains nothing.
    constexpr float xMin() const noexcept { return x; }
    constexpr float yMin() const noexcept { return y; }
    constexpr float xMax() const noexcept { return x + width; }
    constexpr float yMax() const noexcept { return y + height; }
    constexpr void SetXMin(float value) noexcept {
        const float oldXMax = x + width;
        x = value;
        width = oldXMax - x;
    }
    constexpr void SetYMin(float value) noexcept {
        const float oldYMax = y + height;
        y = value;
        height = oldYMax - y;
    }
    constexpr void SetXMax(float value) noexcept { width = value - x; }
    constexpr void SetYMax(float value) noexcept { height = value - y; }

    constexpr Vector2 position() const noexcept { return {x, y}; }
    constexpr void SetPosition(const Vector2& value) noexcept { x = value.x, y = value.y; }
    constexpr Vector2 size() const noexcept { return {width, height}; }
    constexpr void SetSize(const Vector2& value) noexcept { width = value.x, height = value.y; }
    constexpr Vector2 center() const noexcept { return {x + width * 0.5f, y + height * 0.5f}; }
    // Moves the rectangle, keeping its size.
    constexpr void SetCenter(const Vector2& value) noexcept { x = value.x - width * 0.5f, y = value.y - height * 0.5f; }
    constexpr Vector2 min() const noexcept { return {xMin(), yMin()}; }
    constexpr void SetMin(const Vector2& value) noexcept { SetXMin(value.x), SetYMin(value.y); }
    constexpr Vector2 max() const noexcept { return {xMax(), yMax()}; }
    constexpr void SetMax(const Vector2& value) noexcept { SetXMax(value.x), SetYMax(value.y); }

    constexpr bool Contains(const Vector2& point) const noexcept {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // z is ignored.
    constexpr bool Contains(const Vector3& point) const noexcept { return Contains(Vector2(point.x, point.y)); }
    // Touching edges do not overlap.
    constexpr bool Overlaps(const Rect& other) const noexcept {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
};

constexpr bool operator==(const Rect& a, const Rect& b) noexcept {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) noexcept {
    return !(a == b);
}

} // namespace Engine
