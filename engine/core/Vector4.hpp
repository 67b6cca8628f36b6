/*
 * Keeps four floats as a plain value and does its arithmetic component by component, mostly in
 * constexpr functions. Normalising, projecting and stepping towards a target go to the templates
 * in VectorMath.hpp, which come back here for Dot and the free operators. The compound operators
 * change the vector in place, while the free operators and static functions return a new one. w
 * counts like the other three components in lengths, dot products and comparisons.
 */
#pragma once
// A 4D float vector: homogeneous points, matrix rows and columns, packed shader parameters.
// Equality is approximate (squared distance below 1e-10), like the rest of the engine's vector maths.

#include "engine/core/Mathf.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/VectorMath.hpp"

#include <cmath>
#include <stdexcept>

namespace Engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() noexcept = default;
    // w defaults to 0, which in homogeneous terms is a direction; pass 1 for a point that
    // translation should move.
    constexpr Vector4(float x, float y, float z, float w = 0.f) noexcept : x(x), y(y), z(z), w(w) {}
    explicit constexpr Vector4(const Vector3& v, float w = 0.f) noexcept : x(v.x), y(v.y), z(v.z), w(w) {}

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Vector4 zero;
    static const Vector4 one;

    // Drops w.
    explicit constexpr operator Vector3() const noexcept { return {x, y, z}; }

    // Not noexcept: an index outside 0 to 3 throws, and in a constant expression it fails to
    // compile.
    constexpr float& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Invalid Vector4 index");
        }
    }
    // Borrows the switch above. The cast is used only for reading, and returning by value keeps
    // callers from writing to a const vector.
    constexpr float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    constexpr float sqrMagnitude() const noexcept { return x * x + y * y + z * z + w * w; }
    float magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }
    // (0, 3, 0, 4) has length 5 and gives (0, 0.6, 0, 0.8). A length of 1e-5 or less gives the
    // zero vector instead of a division by almost nothing.
    Vector4 normalized() const noexcept { return Detail::Normalized(*this); }
    void Normalize() noexcept { *this = normalized(); }

    constexpr Vector4& operator+=(const Vector4& o) noexcept { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
    constexpr Vector4& operator-=(const Vector4& o) noexcept { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
    constexpr Vector4& operator*=(float d) noexcept { return x *= d, y *= d, z *= d, w *= d, *this; }
    // d is a copy, so v /= v.x divides all four components by the old x.
    constexpr Vector4& operator/=(float d) noexcept { return x /= d, y /= d, z /= d, w /= d, *this; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) noexcept;
    // t outside [0, 1] extrapolates: from 2 to 6 with t = 1.5 gives 2 + 4 * 1.5 = 8.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Returns target itself once it is within reach, so repeated steps end exactly there. From
    // zero to (3, 0, 4, 0) with a step of 2, the distance is 5 and the result (1.2, 0, 1.6, 0). A
    // negative step moves away from the target.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) noexcept {
        return Detail::MoveTowards(current, target, maxDistanceDelta);
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // onNormal need not have unit length, since the result is divided by its squared length: (2,
    // 3, 0, 0) onto (4, 0, 0, 0) scales by 8 / 16 and gives (2, 0, 0, 0). A zero onNormal gives
    // zero.
    static Vector4 Project(const Vector4& v, const Vector4& onNormal) noexcept { return Detail::Project(v, onNormal); }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) noexcept {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) noexcept {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator+(const Vector4& a) noexcept {
    return a;
}
constexpr Vector4 operator*(const Vector4& a, float d) noexcept {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) noexcept {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator/(const Vector4& a, float d) noexcept {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// Not transitive, so unsuitable as a key comparison: a can equal b and b equal c while a and c
// differ. A vector with a NaN component is unequal even to itself.
constexpr bool operator==(const Vector4& a, const Vector4& b) noexcept {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) noexcept {
    return !(a == b);
}

// Defined after the class because it needs the free operator- declared above.
inline float Vector4::Distance(const Vector4& a, const Vector4& b) noexcept {
    return (a - b).magnitude();
}

inline constexpr Vector4 Vector4::zero{0.f, 0.f, 0.f, 0.f};
inline constexpr Vector4 Vector4::one{1.f, 1.f, 1.f, 1.f};

} // namespace Engine
