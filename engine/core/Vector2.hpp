/*
 * Provides the float pair and its arithmetic, mostly as constexpr value operations that return new
 * vectors. Simple formulas are written out here, while normalising, moving, clamping and damping
 * go to shared Detail helpers. The arithmetic operators and the named constants follow the struct,
 * because they need the complete type or are free functions. Code inside the struct therefore
 * works on components directly instead of using those operators.
 */
#pragma once
// A 2D float vector: screen and UI positions, sizes and directions.
// Equality is approximate (squared distance below 1e-10), like the rest of the engine's vector maths.

#include "engine/core/Mathf.hpp"
#include "engine/core/VectorMath.hpp"

#include <cmath>
#include <stdexcept>

namespace Engine {

// Declared but not included: Vector3.hpp includes this header, so including it back would form a
// cycle.
struct Vector3;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() noexcept = default;
    constexpr Vector2(float x, float y) noexcept : x(x), y(y) {}
    // Drops z; defined with Vector3.
    explicit constexpr Vector2(const Vector3& v) noexcept;

    // Declared without constexpr because Vector2 is still incomplete here; the values are given
    // after the struct.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    // Returns a reference, so v[1] = 3 writes y. A bad index throws at run time and fails to
    // compile inside a constant expression.
    constexpr float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        throw std::out_of_range("Invalid Vector2 index");
    }
    // Reuses the bounds check above. Casting const away is harmless because the component is read
    // and returned by value.
    constexpr float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    // Skips the square root, which is enough for comparing lengths: (3, 4) gives 25, where
    // magnitude() gives 5.
    constexpr float sqrMagnitude() const noexcept { return x * x + y * y; }
    float magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const noexcept { return Detail::Normalized(*this); }
    void Normalize() noexcept { *this = normalized(); }

    constexpr Vector2& operator+=(const Vector2& o) noexcept { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(const Vector2& o) noexcept { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float d) noexcept { return x *= d, y *= d, *this; }
    constexpr Vector2& operator/=(float d) noexcept { return x /= d, y /= d, *this; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) noexcept { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) noexcept {
        // Subtracts by component because the free operator- is declared further down and is not
        // visible here.
        return (Vector2(a.x - b.x, a.y - b.y)).magnitude();
    }
    // t outside [0, 1] extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30), while Lerp
    // stops at (10, 20).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) noexcept {
        return Detail::MoveTowards(current, target, maxDistanceDelta);
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) noexcept { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle in degrees, [0, 180].
    static float Angle(const Vector2& from, const Vector2& to) noexcept { return Detail::AngleDegrees(from, to); }
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to) noexcept {
        // The bracket is the z of the 3D cross product and supplies the sign. From (1, 0) to (0,
        // 1) it is 1, giving +90; swapped, it is -1, giving -90. For parallel or opposite vectors
        // it is 0, so the result then rests on what Mathf::Sign returns for zero.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) noexcept {
        return Detail::ClampMagnitude(v, maxLength);
    }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Expects a unit normal. Direction (1, -1) on normal (0, 1) has dot -1, so f = 2 and the
    // result is (1, 1); a normal of (0, 2) would give (1, 7).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) noexcept {
        const float f = -2.f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    // Rotated a quarter turn counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) noexcept { return {-v.y, v.x}; }
    // velocity is passed by mutable reference, so the caller owns that state and should hand in
    // the same variable on successive steps.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime) noexcept {
        return Detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) noexcept {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) noexcept {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& a) noexcept {
    return {-a.x, -a.y};
}
constexpr Vector2 operator+(const Vector2& a) noexcept {
    return a;
}
constexpr Vector2 operator*(const Vector2& a, float d) noexcept {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& a) noexcept {
    return {a.x * d, a.y * d};
}
// No check for zero: d = 0 yields infinities or NaN under IEEE floats.
constexpr Vector2 operator/(const Vector2& a, float d) noexcept {
    return {a.x / d, a.y / d};
}
// The limit means a distance of about 0.00001. Such equality is not transitive, so it does not
// suit hash keys, and a vector holding NaN is unequal even to itself.
constexpr bool operator==(const Vector2& a, const Vector2& b) noexcept {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) noexcept {
    return !(a == b);
}

// inline lets many .cpp files share one definition, and constexpr makes the values ready before
// any dynamic initialisation runs.
inline constexpr Vector2 Vector2::zero{0.f, 0.f};
inline constexpr Vector2 Vector2::one{1.f, 1.f};
inline constexpr Vector2 Vector2::up{0.f, 1.f};
inline constexpr Vector2 Vector2::down{0.f, -1.f};
inline constexpr Vector2 Vector2::left{-1.f, 0.f};
inline constexpr Vector2 Vector2::right{1.f, 0.f};

} // namespace Engine
