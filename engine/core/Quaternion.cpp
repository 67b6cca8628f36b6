/*
 * Builds, converts and blends rotations held as quaternions. FromBasis, FromToRotation and the
 * interpolators finish with normalized(), which removes rounding drift and turns a near-zero
 * length into the identity. Because q and -q are the same rotation, the interpolators and Angle
 * account for the sign of the dot product. LookRotation builds a basis for FromBasis or falls back
 * on FromToRotation, and RotateTowards feeds the result of Angle into SlerpUnclamped.
 */
#include "engine/core/Quaternion.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Rotation whose matrix has the orthonormal columns right, up and forward.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) noexcept {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Branch on the largest diagonal term so the square root never sees a small, cancelled value.
    if (trace > 0.f) {
        // The trace of a rotation matrix is 4 * w * w - 1, so s is 4 * w; the other branches do
        // the same for x, y or z. The identity has trace 3, giving s = 4 and w = 1.
        const float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float WrapDegrees(float degrees) noexcept {
    // fmod keeps the sign of its input: -90 stays -90 and is then lifted to 270, while 725 becomes
    // 5.
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0.f) wrapped += 360.f;
    // Adding 360 to a tiny negative angle rounds to 360 itself.
    return wrapped >= 360.f ? 0.f : wrapped;
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) noexcept {
    const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    // Expanded AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const noexcept {
    const Quaternion q = normalized();
    // The rotation matrix of the y * x * z order has m12 = -sin x, and (m02, m22) and (m10, m11) are
    // (sin, cos) of y and z scaled by cos x.
    const float m12 = 2.f * (q.y * q.z - q.w * q.x);
    const float m02 = 2.f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.f - 2.f * (q.x * q.x + q.y * q.y);
    // Never negative, so x stays within 90 degrees of level and y and z absorb the rest:
    // Euler(100, 0, 0) reads back as (80, 180, 180), the same rotation.
    const float cosX = std::hypot(m02, m22);
    const float ex = std::atan2(-m12, cosX);
    float ey, ez;
    if (cosX > 1e-3f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(2.f * (q.x * q.y + q.w * q.z), 1.f - 2.f * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down: y and z turn about the same axis, so y takes all of it.
        ey = std::atan2(-2.f * (q.x * q.z - q.w * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z));
        ez = 0.f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) noexcept {
    const float length = axis.magnitude();
    if (length < 1e-6f) return identity;
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length here lets the axis have any length above the cutoff.
    const Vector3 v = axis * (std::sin(half) / length);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) noexcept {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) {
        Log::Warning("Look rotation viewing vector is zero");
        return identity;
    }
    const Vector3 right = Vector3::Cross(up, f);
    // An up that is parallel to forward, or almost zero, can't fix the roll.
    if (right.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    const Vector3 r = right.normalized();
    // The top is rebuilt from f and r, as FromBasis needs perpendicular unit columns; the given up
    // only chooses the roll.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) noexcept {
    const Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.f - 1e-6f) return identity;
    // Here the cross product and 1 + d both approach zero, and normalizing them would lose the
    // axis or give the identity.
    if (d <= -1.f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // A from along x has no cross product with right, so up stands in.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // This is the wanted quaternion scaled by twice the cosine of the half angle, so normalizing
    // is enough. At 90 degrees the cross product has length 1 and w is 1; both become 0.7071.
    return Quaternion(c.x, c.y, c.z, 1.f + d).normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) noexcept {
    const float sqrLength = Dot(q, q);
    if (sqrLength == 0.f) return identity;
    // Dividing by the squared length also inverts quaternions that are not unit length.
    const float inv = 1.f / sqrLength;
    return {-q.x * inv, -q.y * inv, -q.z * inv, q.w * inv};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept {
    Quaternion end = b;
    float cosine = Dot(a, b);
    // A negative dot means the long way round; negating b keeps its rotation but takes the shorter
    // arc.
    if (cosine < 0.f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa, wb;
    if (cosine > 0.9995f) {
        // Nearly the same rotation: the sine below would lose all precision.
        wa = 1.f - t;
        wb = t;
    } else {
        const float theta = std::acos(cosine);
        const float sinTheta = std::sin(theta);
        // theta is half the angle between the rotations. For rotations 90 degrees apart and t =
        // 0.5, both weights are sin(22.5) / sin(45), about 0.541.
        wa = std::sin((1.f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(wa * a.x + wb * end.x, wa * a.y + wb * end.y, wa * a.z + wb * end.z, wa * a.w + wb * end.w)
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) noexcept {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.f ? -1.f : 1.f;
    const float wa = 1.f - t, wb = t * sign;
    return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w).normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) noexcept {
    // The cap keeps rounding from pushing acos outside its domain. Differences below about 0.16
    // degrees count as 0.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.f);
    return d > 0.999999f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) noexcept {
    const float angle = Angle(from, to);
    // Also avoids dividing by zero below.
    if (angle == 0.f) return to;
    // The cap prevents overshoot: 30 degrees of a 90 degree gap gives t = 1/3, and 120 gives 1. A
    // negative delta turns away from the target.
    return SlerpUnclamped(from, to, std::fmin(1.f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const noexcept {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) return identity;
    const float inv = 1.f / length;
    return {x * inv, y * inv, z * inv, w * inv};
}

} // namespace Engine
