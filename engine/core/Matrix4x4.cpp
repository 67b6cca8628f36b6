/*
 * Implements a column-major 4x4 matrix of sixteen named floats. A table of member pointers turns
 * an index into a field, so the loops, the checked accessors and the conversions to and from glm
 * share one element order. Inverse, transpose and determinant pass through glm, while products and
 * point transforms are computed here. Translate, Rotate, Scale and LookAt go through TRS, which
 * applies scale first, then rotation, then translation.
 */
#include "engine/core/Matrix4x4.hpp"

#include "engine/core/Mathf.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

using Field = float Matrix4x4::*;
// The order must stay row + column * 4, which the index arithmetic below relies on: row 2, column
// 1 is index 6, which is m21.
constexpr std::array<Field, 16> kFields{&Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
                                        &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
                                        &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
                                        &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

float At(const Matrix4x4& m, int index) noexcept {
    return m.*kFields[index];
}
float& At(Matrix4x4& m, int index) noexcept {
    return m.*kFields[index];
}

glm::mat4 ToGlm(const Matrix4x4& m) noexcept {
    glm::mat4 g;
    // glm indexes the column first, so i / 4 is the column and i % 4 the row: 6 becomes g[1][2].
    for (int i = 0; i < 16; ++i)
        g[i / 4][i % 4] = At(m, i);
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) noexcept {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i)
        At(m, i) = g[i / 4][i % 4];
    return m;
}

void CheckAxis(int index, const char* what) {
    if (index < 0 || index > 3) throw std::out_of_range(std::string("Invalid ") + what + " index");
}

} // namespace

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index");
    return this->*kFields[index];
}

int Matrix4x4::CheckedIndex(int row, int column) {
    // Each axis is checked on its own because a bad pair can still give a valid index: row 4,
    // column 0 would pass as 4, which is row 0, column 1.
    CheckAxis(row, "matrix row");
    CheckAxis(column, "matrix column");
    return row + column * 4;
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckAxis(index, "column");
    return {(*this)[index * 4], (*this)[index * 4 + 1], (*this)[index * 4 + 2], (*this)[index * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckAxis(index, "row");
    return {(*this)[index], (*this)[index + 4], (*this)[index + 8], (*this)[index + 12]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    CheckAxis(index, "column");
    for (int i = 0; i < 4; ++i)
        (*this)[index * 4 + i] = column[i];
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    // Checking first keeps the matrix intact on a bad index. Otherwise row 4 would overwrite
    // elements 4, 8 and 12 before operator[] refused 16.
    CheckAxis(index, "row");
    for (int i = 0; i < 4; ++i)
        (*this)[index + i * 4] = row[i];
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const noexcept {
    // w must not be zero. With a bottom row of (0, 0, 0, 1) it is 1, and the result matches
    // MultiplyPoint3x4.
    const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    const float inv = 1.f / w;
    return {(m00 * p.x + m01 * p.y + m02 * p.z + m03) * inv, (m10 * p.x + m11 * p.y + m12 * p.z + m13) * inv,
            (m20 * p.x + m21 * p.y + m22 * p.z + m23) * inv};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const noexcept {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const noexcept {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::inverse() const noexcept {
    const glm::mat4 g = ToGlm(*this);
    const float det = glm::determinant(g);
    // Only an exact zero or a non-finite determinant is refused, so a nearly singular matrix is
    // still inverted and may give huge values.
    if (det == 0.f || !std::isfinite(det)) return zero;
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const noexcept {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const noexcept {
    return glm::determinant(ToGlm(*this));
}

Vector3 Matrix4x4::lossyScale() const noexcept {
    const Vector3 x{m00, m10, m20}, y{m01, m11, m21}, z{m02, m12, m22};
    // The triple product is negative when an odd number of axes is mirrored. The lengths can't
    // tell which, so x takes the sign: scale (2, 3, -4) reads back as (-2, 3, 4).
    const float mirrored = Vector3::Dot(Vector3::Cross(x, y), z) < 0.f ? -1.f : 1.f;
    return {mirrored * x.magnitude(), y.magnitude(), z.magnitude()};
}

Quaternion Matrix4x4::rotation() const noexcept {
    const Vector3 forward{m02, m12, m22}, up{m01, m11, m21};
    // Tested here as well because LookRotation would log a warning for a zero forward.
    if (forward.normalized() == Vector3::zero) return Quaternion::identity;
    return Quaternion::LookRotation(forward, up);
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) noexcept {
    const Quaternion& q = rotation;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    // The formulas need a unit quaternion. For 90 degrees about y and scale.x = 2, yy and wy are
    // 0.5, so m00 is 0 and m20 is -2.
    m.m00 = (1.f - 2.f * (yy + zz)) * scale.x;
    m.m10 = 2.f * (xy + wz) * scale.x;
    m.m20 = 2.f * (xz - wy) * scale.x;
    m.m01 = 2.f * (xy - wz) * scale.y;
    m.m11 = (1.f - 2.f * (xx + zz)) * scale.y;
    m.m21 = 2.f * (yz + wx) * scale.y;
    m.m02 = 2.f * (xz + wy) * scale.z;
    m.m12 = 2.f * (yz - wx) * scale.z;
    m.m22 = (1.f - 2.f * (xx + yy)) * scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& position) noexcept {
    return TRS(position, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) noexcept {
    return TRS(Vector3::zero, rotation, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) noexcept {
    return TRS(Vector3::zero, Quaternion::identity, scale);
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) noexcept {
    const float f = 1.f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    // Starts from zero, not the identity, because m33 must be 0 for w to become -z. With near 1
    // and far 3, m22 is -2 and m23 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    Matrix4x4 m = zero;
    m.m00 = f / aspect;
    m.m11 = f;
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.f * zFar * zNear / depth;
    m.m32 = -1.f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) noexcept {
    Matrix4x4 m;
    // Opposite planes must differ. For left 0 and right 800, m00 is 0.0025 and m03 is -1, so x =
    // 800 lands on 1.
    m.m00 = 2.f / (right - left);
    m.m11 = 2.f / (top - bottom);
    m.m22 = -2.f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) noexcept {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) noexcept {
    // In the product b acts first, then a.
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k)
                sum += At(a, row + k * 4) * At(b, k + column * 4);
            At(r, row + column * 4) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) noexcept {
    return {
        m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
        m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) noexcept {
    for (int i = 0; i < 16; ++i)
        if (At(a, i) != At(b, i)) return false;
    return true;
}

} // namespace Engine
