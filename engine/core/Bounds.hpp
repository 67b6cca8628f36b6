#pragma once
// An axis-aligned box by centre and half-size: mesh and collider bounds, visibility volumes.
// The faces belong to the box: Contains and Intersects include them.

#include "engine/core/Vector3.hpp"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() noexcept = default;
    // Takes the full size, as the engine's constructor does, not the extents.
    constexpr Bounds(const Vector3& center, const Vector3& size) noexcept : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const noexcept { return extents * 2.f; }
    constexpr void SetSize(const Vector3& value) noexcept { extents = value * 0.5f; }
    constexpr Vector3 min() const noexcept { return center - extents; }
    constexpr void SetMin(const Vector3& value) noexcept { SetMinMax(value, max()); }
    constexpr Vector3 max() const noexcept { return center + extents; }
    constexpr void SetMax(const Vector3& value) noexcept { SetMinMax(min(), value); }

    constexpr void SetMinMax(const Vector3& min, const Vector3& max) noexcept {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    constexpr void Encapsulate(const Vector3& point) noexcept {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) noexcept {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) noexcept { extents += Vector3(amount, amount, amount) * 0.5f; }
    constexpr void Expand(const Vector3& amount) noexcept { extents += amount * 0.5f; }

    constexpr bool Contains(const Vector3& point) const noexcept {
        const Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& other) const noexcept {
        const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
               hi.z >= otherLo.z;
    }
    // The point itself when inside, otherwise the nearest point on the surface.
    constexpr Vector3 ClosestPoint(const Vector3& point) const noexcept {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) noexcept {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) noexcept {
    return !(a == b);
}

} // namespace Engine
