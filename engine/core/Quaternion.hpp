#pragma once
// A rotation as a unit quaternion in the engine's left-handed, y-up space. Euler angles are in degrees and
// apply z first, then x, then y; equality is approximate (|dot| test as the engine does).

#include "engine/core/Vector3.hpp"

namespace Engine {

struct Quaternion {
    // Default-constructed quaternions are the identity rather than the degenerate all-zero value.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() noexcept = default;
    constexpr Quaternion(float x, float y, float z, float w) noexcept : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    // Degrees about z, then x, then y.
    static Quaternion Euler(float x, float y, float z) noexcept;
    static Quaternion Euler(const Vector3& euler) noexcept { return Euler(euler.x, euler.y, euler.z); }
    // The Euler angles that Euler() maps back to this rotation, each in [0, 360).
    Vector3 eulerAngles() const noexcept;

    // A zero axis gives the identity.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis) noexcept;
    // Faces `forward` with the top towards `up`. A zero forward logs a warning and gives the identity; a forward
    // parallel to up turns the shortest way from the world forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up) noexcept;
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to) noexcept;
    static Quaternion Inverse(const Quaternion& q) noexcept;
    // Spherical interpolation along the shorter arc; t is clamped.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept;
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept;
    // Normalised linear interpolation along the shorter arc; t is clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) noexcept;
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) noexcept;
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b) noexcept;
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Unit length; a zero quaternion gives the identity.
    Quaternion normalized() const noexcept;
    void Normalize() noexcept { *this = normalized(); }
};

// Composition: rotates by b first, then by a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) noexcept {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) noexcept {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = 2.f * Vector3::Cross(axis, v);
    return v + q.w * t + Vector3::Cross(axis, t);
}

constexpr bool operator==(const Quaternion& a, const Quaternion& b) noexcept {
    return Quaternion::Dot(a, b) > 0.999999f;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) noexcept {
    return !(a == b);
}

inline constexpr Quaternion Quaternion::identity{0.f, 0.f, 0.f, 1.f};

} // namespace Engine
