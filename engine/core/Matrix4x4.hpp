#pragma once
// A 4x4 float transform matrix, stored column by column (m<row><column>), acting on column vectors.
// Builders for translation, rotation, scale and OpenGL-style projections (clip z from -1 to +1).

#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"

namespace Engine {

struct Matrix4x4 {
    // Default-constructed matrices are the identity.
    float m00 = 1, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 1, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 1, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 1;

    constexpr Matrix4x4() noexcept = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3) noexcept
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x), m11(column1.y),
          m21(column1.z), m31(column1.w), m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Element by column-major index 0..15; std::out_of_range beyond.
    float& operator[](int index);
    float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }
    float& operator()(int row, int column) { return (*this)[CheckedIndex(row, column)]; }
    float operator()(int row, int column) const { return (*this)[CheckedIndex(row, column)]; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    // Full transform including the projective divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const noexcept;
    // Affine transform: ignores the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& point) const noexcept;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& vector) const noexcept;

    // The zero matrix when this one is singular.
    Matrix4x4 inverse() const noexcept;
    Matrix4x4 transpose() const noexcept;
    float determinant() const noexcept;
    // Lengths of the basis columns, x negated when the basis is mirrored; exact only without shear.
    Vector3 lossyScale() const noexcept;
    // The rotation of the basis with scale removed; identity for a degenerate basis.
    Quaternion rotation() const noexcept;

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) noexcept;
    static Matrix4x4 Translate(const Vector3& position) noexcept;
    static Matrix4x4 Rotate(const Quaternion& rotation) noexcept;
    static Matrix4x4 Scale(const Vector3& scale) noexcept;
    // View space looks down -z; the near plane maps to clip z = -1 and the far plane to +1.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar) noexcept;
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) noexcept;
    // The pose of an object at `from` facing `to` with its top towards `up` (invert it for a view matrix).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up) noexcept;

private:
    static int CheckedIndex(int row, int column);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) noexcept;
Vector4 operator*(const Matrix4x4& m, const Vector4& v) noexcept;
// Exact element-wise comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) noexcept;
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) noexcept {
    return !(a == b);
}

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{Vector4::zero, Vector4::zero, Vector4::zero, Vector4::zero};

} // namespace Engine
