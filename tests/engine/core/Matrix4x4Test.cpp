/*
 * Checks the matrix's storage layout first, then the transforms built on it: TRS, inverse,
 * decomposition, projections and LookAt. Transforms are mostly checked by what they do to a chosen
 * point or direction, which catches a wrong multiplication order or sign. MultiplyPoint applies
 * translation and the perspective divide, while MultiplyVector leaves translation out.
 */
#include "engine/core/Matrix4x4.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

// The tolerance is absolute and applies to each component separately, so callers comparing large
// coordinates may need to pass a wider one.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Matrix4x4Test, StorageIsColumnMajorWithRowFirstNames) {
    Matrix4x4 m = Matrix4x4::identity;
    m.m03 = 5.f; // row 0, column 3: the x translation
    // The flat index is column * 4 + row, so row 0 of column 3 is 3 * 4 + 0 = 12.
    EXPECT_EQ(m[12], 5.f);
    EXPECT_EQ(m(0, 3), 5.f);
    EXPECT_EQ(m.GetColumn(3), Vector4(5.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(m.GetRow(0), Vector4(1.f, 0.f, 0.f, 5.f));
    m.SetRow(1, Vector4(1.f, 2.f, 3.f, 4.f));
    // Row 1, column 2: the third value just written.
    EXPECT_EQ(m.m12, 3.f);
    m.SetColumn(2, Vector4(9.f, 8.f, 7.f, 6.f));
    EXPECT_EQ(m.m32, 6.f);
    EXPECT_THROW(m.GetColumn(4), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m(-1, 0), std::out_of_range);
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
    const Matrix4x4 m =
        Matrix4x4::TRS(Vector3(1.f, 2.f, 3.f), Quaternion::Euler(0.f, 90.f, 0.f), Vector3(2.f, 1.f, 1.f));
    // Step by step: (1,0,0) scales to (2,0,0), the quarter turn about y takes it to (0,0,-2), and
    // the translation gives (1,2,1). Scaling after the turn would leave the length at 1.
    ExpectNear(m.MultiplyPoint3x4(Vector3::right), Vector3(1.f, 2.f, 1.f));
    ExpectNear(m.MultiplyPoint(Vector3::forward), Vector3(2.f, 2.f, 3.f));
    ExpectNear(m.MultiplyVector(Vector3::right), Vector3(0.f, 0.f, -2.f));
    // The rightmost factor reaches the point first, so the product reads in reverse order of
    // application.
    const Matrix4x4 composed = Matrix4x4::Translate(Vector3(1.f, 2.f, 3.f)) *
                               Matrix4x4::Rotate(Quaternion::Euler(0.f, 90.f, 0.f)) *
                               Matrix4x4::Scale(Vector3(2.f, 1.f, 1.f));
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(composed[i], m[i], 1e-6f) << i;
}

TEST(Matrix4x4Test, InverseUndoesTrsAndSingularGivesZero) {
    const Matrix4x4 m =
        Matrix4x4::TRS(Vector3(-4.f, 2.f, 7.f), Quaternion::Euler(10.f, 20.f, 30.f), Vector3(2.f, 3.f, 0.5f));
    const Vector3 p{1.f, -2.f, 3.f};
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    const Matrix4x4 product = m * m.inverse();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(product[i], Matrix4x4::identity[i], 1e-5f) << i;
    // A scale of 0 flattens space and makes the determinant 0, so no inverse exists; the zero
    // matrix signals that instead of an exception.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1.f, 0.f, 1.f)).inverse(), Matrix4x4::zero);
    // Rotation and translation do not change volume, so only the scale counts: 2 * 3 * 0.5 = 3.
    EXPECT_FLOAT_EQ(m.determinant(), 3.f);
}

TEST(Matrix4x4Test, DecomposesRotationAndScale) {
    const Quaternion rotation = Quaternion::Euler(10.f, 20.f, 30.f);
    const Matrix4x4 m = Matrix4x4::TRS(Vector3::one, rotation, Vector3(2.f, 3.f, 4.f));
    ExpectNear(m.lossyScale(), Vector3(2.f, 3.f, 4.f));
    EXPECT_EQ(m.rotation(), rotation);
    // A mirrored axis must keep its sign; column lengths alone would report +2.
    ExpectNear(Matrix4x4::Scale(Vector3(-2.f, 1.f, 1.f)).lossyScale(), Vector3(-2.f, 1.f, 1.f));
    // A zero matrix has no axes from which a rotation could be taken.
    EXPECT_EQ(Matrix4x4::zero.rotation(), Quaternion::identity);
}

TEST(Matrix4x4Test, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m;
    // Sixteen different values, so that any misplaced element shows.
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<float>(i);
    const Matrix4x4 t = m.transpose();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(t(row, column), m(column, row));
}

TEST(Matrix4x4Test, PerspectiveMapsNearAndFarToClipRange) {
    const Matrix4x4 p = Matrix4x4::Perspective(60.f, 1.5f, 0.3f, 1000.f);
    // The view looks down negative z, so the near plane at distance 0.3 is z = -0.3. Depth runs
    // from -1 at near to 1 at far.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0.f, 0.f, -0.3f)).z, -1.f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0.f, 0.f, -1000.f)).z, 1.f, 1e-4f);
    // The top edge of the frustum at distance d is d * tan(30 degrees).
    const float d = 10.f, top = d * std::tan(30.f * Mathf::Deg2Rad);
    // The half width is the half height times the aspect ratio of 1.5. Depth depends only on the
    // distance, so the expected z is taken from a point on the axis.
    ExpectNear(p.MultiplyPoint(Vector3(top * 1.5f, top, -d)),
               Vector3(1.f, 1.f, p.MultiplyPoint(Vector3(0.f, 0.f, -d)).z));
    const Vector4 clip = p * Vector4(0.f, 0.f, -d, 1.f);
    // w holds the distance, and dividing by it is what makes far things smaller.
    EXPECT_FLOAT_EQ(clip.w, d);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheClipCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4.f, 4.f, -2.f, 6.f, 0.5f, 100.f);
    // Near and far are given as positive distances, so their points have negative z.
    ExpectNear(o.MultiplyPoint(Vector3(-4.f, -2.f, -0.5f)), Vector3(-1.f, -1.f, -1.f));
    ExpectNear(o.MultiplyPoint(Vector3(4.f, 6.f, -100.f)), Vector3(1.f, 1.f, 1.f));
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
    const Vector3 from{0.f, 5.f, -10.f}, to{0.f, 0.f, 0.f};
    const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    // This is an object's placement, not a view matrix: the origin maps to the eye position, where
    // a view matrix would do the reverse.
    ExpectNear(m.MultiplyPoint(Vector3::zero), from);
    ExpectNear(m.MultiplyVector(Vector3::forward), (to - from).normalized());
    // A right axis with no y component means the object has no roll.
    EXPECT_NEAR(m.MultiplyVector(Vector3::right).y, 0.f, 1e-6f);
}

} // namespace
} // namespace Engine
