/*
 * Provides exact integer pairs whose sums and products go through the Detail::Wrap helpers, which
 * keeps overflow defined. Lengths and distances leave integer arithmetic for double, so they do
 * not suffer from that wrapping. An implicit conversion leads to Vector2, and the rounding
 * functions lead back. Equality is exact and the std::hash specialisation at the end reads the
 * same two components, so the two agree as unordered_map requires.
 */
#pragma once
// A 2D integer vector: grid cells, pixel sizes, screen resolutions. Arithmetic wraps as two's complement;
// hashable, so it serves as an unordered_map key.

#include "engine/core/Mathf.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/VectorMath.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace Engine {

struct Vector2Int {
    int x = 0, y = 0;

    constexpr Vector2Int() noexcept = default;
    constexpr Vector2Int(int x, int y) noexcept : x(x), y(y) {}

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    // Implicit, so a Vector2Int can be passed where a Vector2 is expected. Floats hold whole
    // numbers exactly up to 2^24, so 16777217 becomes 16777216. With no integer operator/ defined
    // here, (3, 5) / 2 converts and gives the Vector2 (1.5, 2.5).
    constexpr operator Vector2() const noexcept { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr int& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        throw std::out_of_range("Invalid Vector2Int index");
    }
    constexpr int operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

    // Can wrap for long vectors: (50000, 0) gives -1794967296 instead of 2500000000. A single
    // component is fine up to 46340.
    constexpr int sqrMagnitude() const noexcept {
        return Detail::WrapAdd(Detail::WrapMul(x, x), Detail::WrapMul(y, y));
    }
    // Computed from the components in double, not from sqrMagnitude(), so (50000, 0) still gives
    // 50000.
    float magnitude() const noexcept { return static_cast<float>(std::hypot(double(x), double(y))); }

    static float Distance(const Vector2Int& a, const Vector2Int& b) noexcept {
        // The cast comes before the subtraction, so the difference is taken in double and cannot
        // overflow int.
        return static_cast<float>(std::hypot(double(a.x) - b.x, double(a.y) - b.y));
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) noexcept {
        return {Detail::WrapMul(a.x, b.x), Detail::WrapMul(a.y, b.y)};
    }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Each component limited to [min, max] of that component.
    static constexpr Vector2Int Clamp(const Vector2Int& v, const Vector2Int& min, const Vector2Int& max) noexcept {
        return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y)};
    }
    // The float forms saturate at the int range.
    static Vector2Int FloorToInt(const Vector2& v) noexcept { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    // Rounds towards positive infinity: (1.2, -1.2) gives (2, -1).
    static Vector2Int CeilToInt(const Vector2& v) noexcept { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v) noexcept { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) noexcept {
    return {Detail::WrapAdd(a.x, b.x), Detail::WrapAdd(a.y, b.y)};
}
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) noexcept {
    return {Detail::WrapSub(a.x, b.x), Detail::WrapSub(a.y, b.y)};
}
// Subtracting from zero goes through WrapSub, so the lowest int maps to itself; a plain -x would
// be undefined there.
constexpr Vector2Int operator-(const Vector2Int& a) noexcept {
    return Vector2Int{} - a;
}
constexpr Vector2Int operator*(const Vector2Int& a, int d) noexcept {
    return {Detail::WrapMul(a.x, d), Detail::WrapMul(a.y, d)};
}
constexpr Vector2Int operator*(int d, const Vector2Int& a) noexcept {
    return a * d;
}
// Multiplies by component and is not a dot product: (2, 3) * (4, 5) gives (8, 15).
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) noexcept {
    return Vector2Int::Scale(a, b);
}
constexpr Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b) noexcept {
    return a = a + b;
}
constexpr Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b) noexcept {
    return a = a - b;
}
// Without this exact overload, comparison would convert to Vector2 and treat 16777216 and 16777217
// as equal.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) noexcept {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) noexcept {
    return !(a == b);
}

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

} // namespace Engine

template <>
struct std::hash<Engine::Vector2Int> {
    std::size_t operator()(const Engine::Vector2Int& v) const noexcept {
        // Packs x into the high half and y into the low half, so distinct pairs have distinct
        // 64-bit keys before mixing. The cast to uint32 stops a negative y from sign-extending
        // over x: (0, -1) packs to 0x00000000FFFFFFFF.
        return static_cast<std::size_t>(
            Engine::Detail::MixBits((std::uint64_t(std::uint32_t(v.x)) << 32) | std::uint64_t(std::uint32_t(v.y))));
    }
};
