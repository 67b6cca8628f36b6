/*
 * Provides the float triple used for 3D maths, with the same split as Vector2: short formulas
 * inline, iterative or length-based work in the shared Detail helpers. Reflect and ProjectOnPlane
 * are declared in the struct but defined below it, since their bodies use the free operators. The
 * Vector2 constructor that takes a Vector3 is also completed here, where both types are fully
 * known. Operations return new values, apart from indexing, Normalize, the compound assignments
 * and the velocity that SmoothDamp takes by reference.
 */
#pragma once
// A 3D float vector in the engine's left-handed, y-up space: positions, directions, scales.
// Equality is approximate (squared distance below 1e-10), like the rest of the engine's vector maths.

#include "engine/core/Mathf.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/VectorMath.hpp"

#include <cmath>
#include <stdexcept>

namespace Engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() noexcept = default;
    // z defaults to 0, so Vector3(1, 2) lies in the z = 0 plane.
    constexpr Vector3(float x, float y, float z = 0.f) noexcept : x(x), y(y), z(z) {}
    // Explicit, so a 2D value does not become a 3D one unnoticed; the dropping conversion in
    // Vector2 is explicit too.
    explicit constexpr Vector3(const Vector2& v, float z = 0.f) noexcept : x(v.x), y(v.y), z(z) {}

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    constexpr float& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3 index");
        }
    }
    // Shares the mutable version's range check; returning by value keeps the const object
    // unwritten.
    constexpr float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    constexpr float sqrMagnitude() const noexcept { return x * x + y * y + z * z; }
    float magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const noexcept { return Detail::Normalized(*this); }
    void Normalize() noexcept { *this = normalized(); }

    // The comma operator runs the three additions from left to right and then yields *this, so
    // calls can be chained.
    constexpr Vector3& operator+=(const Vector3& o) noexcept { return x += o.x, y += o.y, z += o.z, *this; }
    constexpr Vector3& operator-=(const Vector3& o) noexcept { return x -= o.x, y -= o.y, z -= o.z, *this; }
    constexpr Vector3& operator*=(float d) noexcept { return x *= d, y *= d, z *= d, *this; }
    constexpr Vector3& operator/=(float d) noexcept { return x /= d, y /= d, z /= d, *this; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Order matters, since swapping the arguments flips the result. right (1, 0, 0) with up (0, 1,
    // 0) gives (0, 0, 1), which is forward. Parallel inputs give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) noexcept {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) noexcept {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    // Does not limit t: from (0, 0, 0) to (2, 4, 6), t = -0.5 gives (-1, -2, -3).
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) noexcept {
        return Detail::MoveTowards(current, target, maxDistanceDelta);
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Zero when onNormal is zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) noexcept { return Detail::Project(v, onNormal); }
    // Defined after the struct, once operator- has been declared.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) noexcept;
    // Unsigned angle in degrees, [0, 180].
    static float Angle(const Vector3& from, const Vector3& to) noexcept { return Detail::AngleDegrees(from, to); }
    // Angle signed by which side of the plane through `axis` the turn from `from` to `to` goes.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) noexcept {
        // The size is the full angle between the vectors, not one projected around axis; axis
        // supplies just the sign. From forward to right with axis up, the cross product is (0, 1,
        // 0) and its dot with up is 1, giving +90; swapping the two gives -90. When axis is
        // perpendicular to the cross product the dot is 0, and Mathf::Sign of zero decides.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) noexcept {
        return Detail::ClampMagnitude(v, maxLength);
    }
    // Combines components independently, so with Max it gives the corners of the box around two
    // points: (1, 5, 0) and (3, 2, 4) have minimum (1, 2, 0) and maximum (3, 5, 4).
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) noexcept;
    // Carries its state between steps in velocity, which belongs to the caller.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime) noexcept {
        return Detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) noexcept {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) noexcept {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator+(const Vector3& a) noexcept {
    return a;
}
constexpr Vector3 operator*(const Vector3& a, float d) noexcept {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& a) noexcept {
    return {a.x * d, a.y * d, a.z * d};
}
// Division by zero is not caught and gives infinities or NaN.
constexpr Vector3 operator/(const Vector3& a, float d) noexcept {
    return {a.x / d, a.y / d, a.z / d};
}
// Tests the combined distance, not separate components: a difference of 0.000006 on one axis
// passes, but on all three the squares add up to 1.08e-10 and the vectors differ. NaN makes the
// result false.
constexpr bool operator==(const Vector3& a, const Vector3& b) noexcept {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) noexcept {
    return !(a == b);
}

// Needs a unit normal. For direction (1, -1, 0) and normal (0, 1, 0) the dot is -1, the scaled
// normal is (0, 2, 0) and the sum is (1, 1, 0).
constexpr Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) noexcept {
    return -2.f * Dot(normal, direction) * normal + direction;
}
// Removes the part of v along the normal: (1, 2, 3) with normal (0, 1, 0) leaves (1, 0, 3). A zero
// normal projects to zero, so v comes back unchanged.
inline Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) noexcept {
    return v - Project(v, planeNormal);
}

// Reads v.x and v.y, which needs the complete Vector3. Code that uses this constructor must
// therefore include this header, not just Vector2.hpp.
constexpr Vector2::Vector2(const Vector3& v) noexcept : x(v.x), y(v.y) {}

// The axis signs set the convention for the other code: y is up and forward is +z.
inline constexpr Vector3 Vector3::zero{0.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::one{1.f, 1.f, 1.f};
inline constexpr Vector3 Vector3::up{0.f, 1.f, 0.f};
inline constexpr Vector3 Vector3::down{0.f, -1.f, 0.f};
inline constexpr Vector3 Vector3::left{-1.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::right{1.f, 0.f, 0.f};
inline constexpr Vector3 Vector3::forward{0.f, 0.f, 1.f};
inline constexpr Vector3 Vector3::back{0.f, 0.f, -1.f};

} // namespace Engine
