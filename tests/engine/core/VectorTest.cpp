/*
 * Checks the float vectors of two, three and four components: comparison, axis conventions,
 * indexing, geometry, smoothing and conversions. EXPECT_EQ on vectors uses their own approximate
 * operator, so such checks allow a small error, while EXPECT_EQ on a single float is exact. The
 * cases lean towards the edges, such as zero vectors, huge lengths and a time step of zero.
 */
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

// The limit lies between the two offsets tried on x: 5e-6 still counts as equal and 2e-5 does not.
TEST(VectorTest, EqualityIsApproximate) {
    EXPECT_EQ(Vector3(1.f, 2.f, 3.f), Vector3(1.f + 5e-6f, 2.f, 3.f));
    EXPECT_NE(Vector3(1.f, 2.f, 3.f), Vector3(1.f + 2e-5f, 2.f, 3.f));
    EXPECT_EQ(Vector2(1.f, 2.f), Vector2(1.f, 2.f + 5e-6f));
    EXPECT_NE(Vector4(1.f, 2.f, 3.f, 4.f), Vector4(1.f, 2.f, 3.f, 4.001f));
}

TEST(VectorTest, ConstantsFollowLeftHandedYUp) {
    // (1, 0, 0) cross (0, 1, 0) is (0, 0, 1), so forward is +z. Swapping the operands would give
    // back.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(-Vector3::forward, Vector3::back);
    EXPECT_EQ(-Vector3::left, Vector3::right);
    EXPECT_EQ(Vector2::up + Vector2::right, Vector2::one);
    // This compiles only if the constants are usable at compile time.
    static_assert(Vector3::down.y == -1.f && Vector4::one.w == 1.f);
}

TEST(VectorTest, IndexingChecksItsRange) {
    Vector3 v{1.f, 2.f, 3.f};
    // Indexing gives a reference, so writing v[2] changes z. An index outside the components
    // throws, negative ones included.
    v[2] = 7.f;
    EXPECT_EQ(v.z, 7.f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_EQ(Vector4(1.f, 2.f, 3.f, 4.f)[3], 4.f);
}

TEST(VectorTest, NormalizeGivesZeroForTinyVectors) {
    EXPECT_EQ(Vector3(3.f, 0.f, 4.f).normalized(), Vector3(0.6f, 0.f, 0.8f));
    // Dividing by the length would give (1, 0, 0), but a vector this short counts as having no
    // direction.
    EXPECT_EQ(Vector3(1e-6f, 0.f, 0.f).normalized(), Vector3::zero);
    Vector2 v{0.f, -5.f};
    v.Normalize();
    EXPECT_EQ(v, Vector2::down);
    EXPECT_FLOAT_EQ(Vector4(1.f, 1.f, 1.f, 1.f).magnitude(), 2.f);
}

TEST(VectorTest, AnglesInDegrees) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3(-2.f, 0.f, 0.f)), 180.f);
    // A zero vector has no direction, and the angle is then 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.f);
    // The squared lengths are 1e30 and 2e30. Their product, 2e60, is far beyond the largest float,
    // so the angle must not be worked out through that product in float.
    EXPECT_NEAR(Vector3::Angle(Vector3(1e15f, 0.f, 0.f), Vector3(1e15f, 1e15f, 0.f)), 45.f, 1e-3f);
    // Seen along the given axis the sign tells the direction: forward to right about up is
    // positive. In two dimensions the turn from right to up is the positive one.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.f);
}

TEST(VectorTest, ProjectionsAndReflection) {
    const Vector3 v{2.f, 3.f, 4.f};
    // The length of the second vector does not matter: the dot product 15 over its squared length
    // 25, times 5, gives 3.
    EXPECT_EQ(Vector3::Project(v, Vector3(0.f, 5.f, 0.f)), Vector3(0.f, 3.f, 0.f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(2.f, 0.f, 4.f));
    // Nothing can be projected on a zero vector, so the projection is zero and the plane version
    // returns v unchanged. The two parts still add up to v.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    // The dot product with up is -1, and subtracting twice that times up turns y from -1 to 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1.f, -1.f, 0.f), Vector3::up), Vector3(1.f, 1.f, 0.f));
    EXPECT_EQ(Vector2::Reflect(Vector2(1.f, -1.f), Vector2::up), Vector2(1.f, 1.f));
}

TEST(VectorTest, LerpMoveTowardsAndClamp) {
    // Lerp limits the factor 2 to 1 and stops at the end point, while LerpUnclamped runs on past
    // it.
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2.f), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2.f), Vector3(2.f, 2.f, 2.f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10.f, 0.f, 0.f), 3.f), Vector3(3.f, 0.f, 0.f));
    // The step of 3 is longer than the way of 1, so the move ends on the target and does not
    // overshoot.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(1.f, 0.f, 0.f), 3.f), Vector3(1.f, 0.f, 0.f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.f, 0.f, 10.f), 2.f), Vector3(0.f, 0.f, 2.f));
    // ClampMagnitude only shortens: a length of 1 under the limit of 2 stays as it is.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.f, 1.f, 0.f), 2.f), Vector3::up);
    EXPECT_EQ(Vector3::Min(Vector3(1.f, 5.f, 3.f), Vector3(4.f, 2.f, 6.f)), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(Vector3::Max(Vector3(1.f, 5.f, 3.f), Vector3(4.f, 2.f, 6.f)), Vector3(4.f, 5.f, 6.f));
    EXPECT_EQ(Vector3::Scale(Vector3(1.f, 2.f, 3.f), Vector3(2.f, 3.f, 4.f)), Vector3(2.f, 6.f, 12.f));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero, Vector3(3.f, 4.f, 0.f)), 5.f);
}

TEST(VectorTest, SmoothDampGuardsTheTimeStepAndSettles) {
    Vector3 velocity{1.f, 2.f, 3.f};
    // With a time step of 0 neither the position nor the velocity may change.
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::one, Vector3::zero, velocity, 0.5f, Mathf::Infinity, 0.f), Vector3::one);
    EXPECT_EQ(velocity, Vector3(1.f, 2.f, 3.f));

    Vector3 current = Vector3::zero;
    velocity = Vector3::zero;
    const Vector3 target{0.f, -20.f, 5.f};
    // The velocity is carried from call to call, so the same variable goes in each time. 600
    // frames of 1/60 s are 10 s, twenty times the smoothing time of 0.5 s, enough to come to rest.
    for (int frame = 0; frame < 600; ++frame)
        current = Vector3::SmoothDamp(current, target, velocity, 0.5f, Mathf::Infinity, 1.f / 60.f);
    EXPECT_LT(Vector3::Distance(current, target), 1e-3f);
    EXPECT_LT(velocity.magnitude(), 1e-3f);

    Vector2 velocity2;
    Vector2 current2 = Vector2::zero;
    for (int frame = 0; frame < 600; ++frame)
        current2 = Vector2::SmoothDamp(current2, Vector2::one, velocity2, 0.2f, Mathf::Infinity, 1.f / 60.f);
    EXPECT_EQ(current2, Vector2::one);
}

TEST(VectorTest, ConversionsKeepOrDropComponents) {
    EXPECT_EQ(Vector3(Vector2(1.f, 2.f)), Vector3(1.f, 2.f, 0.f));
    EXPECT_EQ(Vector3(Vector2(1.f, 2.f), 5.f), Vector3(1.f, 2.f, 5.f));
    EXPECT_EQ(Vector2(Vector3(1.f, 2.f, 3.f)), Vector2(1.f, 2.f));
    EXPECT_EQ(Vector4(Vector3(1.f, 2.f, 3.f), 1.f), Vector4(1.f, 2.f, 3.f, 1.f));
    // The fourth component is dropped and not divided by, or the result would be (0.25, 0.5,
    // 0.75).
    EXPECT_EQ(static_cast<Vector3>(Vector4(1.f, 2.f, 3.f, 4.f)), Vector3(1.f, 2.f, 3.f));
}

TEST(VectorTest, ArithmeticOperators) {
    Vector3 v{1.f, 2.f, 3.f};
    v += Vector3::one;
    v *= 2.f;
    // (1, 2, 3) plus one is (2, 3, 4), and doubled (4, 6, 8).
    EXPECT_EQ(v, Vector3(4.f, 6.f, 8.f));
    EXPECT_EQ(0.5f * v, v / 2.f);
    EXPECT_EQ(v - v, Vector3::zero);
    EXPECT_EQ(Vector2(1.f, 2.f) * 3.f, Vector2(3.f, 6.f));
    EXPECT_EQ(Vector4(1.f, 2.f, 3.f, 4.f) + Vector4::one, Vector4(2.f, 3.f, 4.f, 5.f));
    EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1.f, 2.f, 3.f, 4.f), Vector4::one), 10.f);
}

} // namespace
} // namespace Engine
