/*
 * Provides exact integer triples with wrapping arithmetic, built the same way as Vector2Int.
 * Lengths are worked out in double so that they stay right where the integer squares would wrap.
 * Values pass to Vector3 by implicit conversion and come back through the floor, ceiling and
 * rounding functions. Exact equality and the hash at the end both depend on all three components
 * and have to be changed together.
 */
#pragma once
// A 3D integer vector: voxel coordinates and grid sizes. Arithmetic wraps as two's complement;
// hashable, so it serves as an unordered_map key.

#include "engine/core/Mathf.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/VectorMath.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace Engine {

struct Vector3Int {
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() noexcept = default;
    // With z left out the cell lies in layer 0.
    constexpr Vector3Int(int x, int y, int z = 0) noexcept : x(x), y(y), z(z) {}

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    // Rounds components beyond 2^24 that a float cannot hold exactly.
    constexpr operator Vector3() const noexcept {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // The reference allows writing through the index, as in v[2] = 7; an index outside 0 to 2
    // throws.
    constexpr int& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3Int index");
        }
    }
    constexpr int operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

    // The sum can wrap even when the separate squares fit: (30000, 30000, 30000) adds three times
    // 900000000 and gives -1594967296. Use magnitude() to compare large vectors.
    constexpr int sqrMagnitude() const noexcept {
        return Detail::WrapAdd(Detail::WrapAdd(Detail::WrapMul(x, x), Detail::WrapMul(y, y)), Detail::WrapMul(z, z));
    }
    float magnitude() const noexcept {
        // Casting one factor is enough to make each product double. The largest square is 2^62,
        // far inside double's range, so (30000, 30000, 30000) gives about 51961.5.
        return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
    }

    static float Distance(const Vector3Int& a, const Vector3Int& b) noexcept {
        // Converts before subtracting, so points at opposite ends of the int range still give the
        // true difference.
        const double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) noexcept {
        return {Detail::WrapMul(a.x, b.x), Detail::WrapMul(a.y, b.y), Detail::WrapMul(a.z, b.z)};
    }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Each component limited to [min, max] of that component.
    static constexpr Vector3Int Clamp(const Vector3Int& v, const Vector3Int& min, const Vector3Int& max) noexcept {
        return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y), Mathf::Clamp(v.z, min.z, max.z)};
    }
    // The float forms saturate at the int range.
    static Vector3Int FloorToInt(const Vector3& v) noexcept {
        // Floors towards negative infinity, so (-0.5, 0.5, 1.5) falls in cell (-1, 0, 1), where a
        // plain cast would put -0.5 in cell 0.
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) noexcept {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) noexcept {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) noexcept {
    return {Detail::WrapAdd(a.x, b.x), Detail::WrapAdd(a.y, b.y), Detail::WrapAdd(a.z, b.z)};
}
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) noexcept {
    return {Detail::WrapSub(a.x, b.x), Detail::WrapSub(a.y, b.y), Detail::WrapSub(a.z, b.z)};
}
// Goes through the wrapping subtraction because negating the lowest int directly is undefined;
// here it yields itself.
constexpr Vector3Int operator-(const Vector3Int& a) noexcept {
    return Vector3Int{} - a;
}
constexpr Vector3Int operator*(const Vector3Int& a, int d) noexcept {
    return {Detail::WrapMul(a.x, d), Detail::WrapMul(a.y, d), Detail::WrapMul(a.z, d)};
}
constexpr Vector3Int operator*(int d, const Vector3Int& a) noexcept {
    return a * d;
}
// Component-wise like Scale, neither dot nor cross: (1, 2, 3) * (4, 5, 6) gives (4, 10, 18).
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) noexcept {
    return Vector3Int::Scale(a, b);
}
// A free function built on operator+, so it wraps in the same way.
constexpr Vector3Int& operator+=(Vector3Int& a, const Vector3Int& b) noexcept {
    return a = a + b;
}
constexpr Vector3Int& operator-=(Vector3Int& a, const Vector3Int& b) noexcept {
    return a = a - b;
}
// Keeps comparison in integers; the conversion to Vector3 would otherwise bring in its approximate
// equality.
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) noexcept {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) noexcept {
    return !(a == b);
}

// Same directions as the Vector3 constants, so converting one of these gives its float
// counterpart.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

} // namespace Engine

// Specialised outside Engine because the primary template belongs to std; this lets unordered
// containers find it by default.
template <>
struct std::hash<Engine::Vector3Int> {
    std::size_t operator()(const Engine::Vector3Int& v) const noexcept {
        using Engine::Detail::MixBits;
        // The uint32 casts keep a negative y from spreading its sign bits into the half that holds
        // x.
        const std::uint64_t xy = (std::uint64_t(std::uint32_t(v.x)) << 32) | std::uint64_t(std::uint32_t(v.y));
        // Three ints take 96 bits, so z has to be folded into the 64-bit key. Mixing xy first
        // matters: with a bare XOR, (0, 1, 0) and (0, 0, 1) would both give key 1 and collide. The
        // outer mix then spreads z over the whole result.
        return static_cast<std::size_t>(MixBits(MixBits(xy) ^ std::uint64_t(std::uint32_t(v.z))));
    }
};
