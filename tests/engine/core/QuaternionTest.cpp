/*
 * Pins the rotation conventions: the sense of a positive turn, the order in which Euler angles
 * apply, and how degenerate input is handled. Since q and -q stand for the same rotation and
 * several Euler triples can describe one, many checks compare rotated vectors or the angle between
 * rotations. One test uses LogCapture to see the warning for a zero direction.
 */
#include "engine/core/Quaternion.hpp"
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The single-axis cases fix the sign of each turn but cannot reveal the order; the last two cases
// combine all three axes for that.
TEST(QuaternionTest, EulerTurnsAxesLeftHanded) {
    struct Case {
        Vector3 euler, input, output;
    };
    for (const auto& c : {
             Case{{90.f, 0.f, 0.f}, Vector3::forward, Vector3::down},
             Case{{-90.f, 0.f, 0.f}, Vector3::forward, Vector3::up},
             Case{{0.f, 90.f, 0.f}, Vector3::forward, Vector3::right},
             Case{{0.f, -90.f, 0.f}, Vector3::right, Vector3::forward},
             Case{{0.f, 0.f, 90.f}, Vector3::right, Vector3::up},
             Case{{0.f, 180.f, 0.f}, Vector3::forward, Vector3::back},
             // z applies first, then x, then y: up -> left (z 90) -> left (x 90) -> forward (y 90).
             Case{{90.f, 90.f, 90.f}, Vector3::up, Vector3::forward},
             // z 90 turns forward into itself, x 90 then points it down, y leaves down alone.
             Case{{90.f, 90.f, 90.f}, Vector3::forward, Vector3::down},
         }) {
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.output);
    }
}

TEST(QuaternionTest, EulerMatchesComposedAngleAxisTurns) {
    // Read from right to left, this is z, then x, then y, although Euler takes its arguments as x,
    // y, z.
    const Quaternion composed = Quaternion::AngleAxis(45.f, Vector3::up) * Quaternion::AngleAxis(30.f, Vector3::right) *
                                Quaternion::AngleAxis(60.f, Vector3::forward);
    EXPECT_EQ(Quaternion::Euler(30.f, 45.f, 60.f), composed);
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Every x used here lies outside 90 to 270. A triple inside that band has an equal twin
    // outside it, since (x, y, z) and (180 - x, y + 180, z + 180) are the same rotation, so it
    // need not come back as it went in.
    for (const Vector3& euler : {Vector3(30.f, 45.f, 60.f), Vector3(10.f, 200.f, 300.f), Vector3(80.f, 10.f, 20.f),
                                 Vector3(300.f, 359.f, 1.f), Vector3(0.f, 0.f, 0.f)}) {
        ExpectNear(Quaternion::Euler(euler).eulerAngles(), euler, 2e-3f);
    }
}

TEST(QuaternionTest, EulerAnglesWrapIntoPositiveRange) {
    ExpectNear(Quaternion::Euler(-30.f, -45.f, -60.f).eulerAngles(), Vector3(330.f, 315.f, 300.f), 2e-3f);
    // 730 degrees is two full turns plus 10, and the whole turns are lost in the quaternion.
    ExpectNear(Quaternion::Euler(0.f, 720.f + 10.f, 0.f).eulerAngles(), Vector3(0.f, 10.f, 0.f), 2e-3f);
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockStillReproduceTheRotation) {
    // With x at 90 or -90, the y and z turns act about the same line, so only their combination
    // can be recovered. The angles may therefore differ from the input, and the rebuilt rotation
    // is what has to match.
    for (const Vector3& euler : {Vector3(90.f, 30.f, 20.f), Vector3(-90.f, 45.f, 10.f), Vector3(89.99f, 5.f, 7.f)}) {
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 back = q.eulerAngles();
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.05f) << euler.x << " " << euler.y << " " << euler.z;
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.f);
            // The range is half open: a full turn must come back as 0, not 360.
            EXPECT_LT(v, 360.f);
        }
    }
}

TEST(QuaternionTest, LookRotationOfKnownDirections) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0.f, 90.f, 0.f));
    // The direction need not have unit length, and an exact half turn must go about y rather than
    // tip over.
    EXPECT_EQ(Quaternion::LookRotation(Vector3(0.f, 0.f, -3.f)), Quaternion::Euler(0.f, 180.f, 0.f));
    // With right as the up hint, the object rolls: -90 about z carries up to right.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward, Vector3::right), Quaternion::Euler(0.f, 0.f, -90.f));
    // Straight up or down cannot use the default up; it turns the shortest way from forward.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::up), Quaternion::Euler(-90.f, 0.f, 0.f));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::down), Quaternion::Euler(90.f, 0.f, 0.f));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpInPlane) {
    // Neither vector has unit length and they are not perpendicular, so up serves only as a hint.
    const Vector3 forward{1.f, 2.f, -3.f}, up{0.2f, 1.f, 0.1f};
    const Quaternion q = Quaternion::LookRotation(forward, up);
    ExpectNear(q * Vector3::forward, forward.normalized());
    // The right axis must be perpendicular to the hint. That alone would also allow an upside-down
    // result, which the next check excludes.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, up), 0.f, 1e-5f);
    EXPECT_GT(Vector3::Dot(q * Vector3::up, up), 0.f);
}

TEST(QuaternionTest, LookRotationOfZeroWarnsAndGivesIdentity) {
    // Has to exist before the call, because it records only what is logged during its lifetime.
    LogCapture log;
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_EQ(log.Count(LogLevel::Warning, "zero"), 1);
}

TEST(QuaternionTest, FromToRotationIncludingOppositeDirections) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite vectors have a zero cross product and so no unique axis; any perpendicular one will
    // do. For that reason the test looks at where the vector lands and not at the quaternion. Both
    // sides are normalized because a rotation cannot change length.
    for (const auto& c : {Case{Vector3::forward, Vector3::up}, Case{Vector3::right, Vector3(1.f, 1.f, 1.f)},
                          Case{Vector3::up, Vector3::down}, Case{Vector3::right, Vector3::left},
                          Case{Vector3(2.f, 0.f, 0.f), Vector3(2.f, 0.f, 0.f)}}) {
        ExpectNear(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized());
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(12.f, 34.f, 56.f);
    const Vector3 v{1.f, -2.f, 3.f};
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
}

TEST(QuaternionTest, InterpolationAndAngles) {
    const Quaternion a = Quaternion::identity, b = Quaternion::Euler(0.f, 90.f, 0.f);
    EXPECT_FLOAT_EQ(Quaternion::Angle(a, b), 90.f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0.f, 45.f, 0.f));
    // Slerp limits t to 1 and stops at b, while SlerpUnclamped carries on to twice the 90 degrees.
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.f), b);
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.f), Quaternion::Euler(0.f, 180.f, 0.f));
    // Exactly halfway, a normalized linear blend agrees with Slerp by symmetry, so equality can be
    // expected here; at other fractions the two differ.
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0.f, 45.f, 0.f));
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 30.f), Quaternion::Euler(0.f, 30.f, 0.f));
    // Only 90 degrees remain, so a step of 120 ends at b without overshooting.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120.f), b);
    // q and -q are the same rotation: interpolation takes the short way.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // Compared by angle, which ignores the overall sign that the blend may end up with.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0.f, 45.f, 0.f)), 0.f, 0.05f);
    EXPECT_FLOAT_EQ(Quaternion::Angle(a, negated), 90.f);
}

TEST(QuaternionTest, DegenerateInputsGiveIdentity) {
    EXPECT_EQ(Quaternion::AngleAxis(90.f, Vector3::zero), Quaternion::identity);
    // Four zeros cannot be scaled to unit length, and dividing by that length would give NaN.
    EXPECT_EQ(Quaternion(0.f, 0.f, 0.f, 0.f).normalized(), Quaternion::identity);
    EXPECT_EQ(Quaternion(), Quaternion::identity);
    // One degree changes w only to about 0.99996, so this keeps the tolerance of the equality
    // operator from growing too loose.
    EXPECT_NE(Quaternion::Euler(0.f, 1.f, 0.f), Quaternion::identity);
}

} // namespace
} // namespace Engine
