/*
 * Checks a camera that orbits a target at a distance, a polar angle and an azimuthal angle.
 * UpdateCameraFromTargetPosition turns these values into a cached orbit, and MovePosition then
 * places the camera on that orbit around a point or the current target and turns it to look there.
 * Initialize does both steps and also keeps a snapshot of the starting values. The tests therefore
 * update before they move, and compare positions with hand-computed points on the sphere.
 */
#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"

#include "Scripts/Custom/Component/Camera/EditorExcuteInEditFollowCameraLookAtTarget.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "tests/custom/Component/Camera/CameraTestSupport.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <cmath>

namespace Vantor {
namespace {

using Engine::Vector3;
using Testing::AddToNewObject;
using Testing::ExpectVectorNear;

// Says that the tracking target is not referenced. The tests look for this text in the log, so a
// change to the component's message has to be repeated here.
constexpr const char* MissingTargetWarning = "追跡ターゲットが参照されていません。";

class CameraLookAtTargetCompTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    CameraLookAtTargetComp& MakeRig() { return AddToNewObject<CameraLookAtTargetComp>(); }
    // The scene owns the target; the reference is valid until a test destroys the object.
    Engine::SceneObject& MakeTarget(const Vector3& position) {
        auto& target = Engine::SceneObject::Create("Target");
        target.transform().position(position);
        return target;
    }
    static Vector3 CameraPosition(const CameraLookAtTargetComp& rig) { return rig.transform().position(); }
    static Vector3 CameraForward(const CameraLookAtTargetComp& rig) { return rig.transform().forward(); }
};

TEST_F(CameraLookAtTargetCompTest, DefaultsPlaceTheCameraAboveAndBehindTheTargetLookingAtIt) {
    auto& rig = MakeRig();
    const Vector3 targetPosition(1, 2, 3);
    rig.Initialize(MakeTarget(targetPosition));

    const Vector3 relative = CameraPosition(rig) - targetPosition;
    // The defaults are distance 5, polar 60 and azimuth 270 degrees. Height is 5 * cos 60 = 2.5
    // and depth is 5 * sin 60 * sin 270 = -4.330, so the camera is above the target and on its
    // negative z side.
    ExpectVectorNear(relative, Vector3(0, 2.5f, -4.330127f));
    ExpectVectorNear(CameraForward(rig), (targetPosition - CameraPosition(rig)).normalized());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 0);
}

// Polar is measured from the upward y axis and azimuth from x towards z, so the direction is (sin
// p * cos a, cos p, sin p * sin a). For polar 45 and azimuth 270 this gives (0, 0.707, -0.707). A
// polar angle above 90 puts the camera below the point.
TEST_F(CameraLookAtTargetCompTest, AnglesFollowTheirAxes) {
    struct Case {
        float polar, azimuth;
        Vector3 direction; // unit direction from the look-at point to the camera
    };
    const float half = std::sqrt(0.5f);
    for (const Case& c :
         {Case{90, 0, Vector3(1, 0, 0)}, Case{90, 90, Vector3(0, 0, 1)}, Case{90, 180, Vector3(-1, 0, 0)},
          Case{45, 270, Vector3(0, half, -half)}, Case{135, 0, Vector3(half, -half, 0)}}) {
        SCOPED_TRACE(testing::Message() << "polar " << c.polar << ", azimuth " << c.azimuth);
        auto& rig = MakeRig();
        // The point is off the origin so that a direction taken from the origin, not from the
        // point, would fail the check.
        rig.UpdateCameraFromTargetPosition(4, c.polar, c.azimuth, true).MovePosition(Vector3(0, 1, 0));
        ExpectVectorNear(CameraPosition(rig), Vector3(0, 1, 0) + c.direction * 4);
        ExpectVectorNear(CameraForward(rig), -c.direction);
    }
}

TEST_F(CameraLookAtTargetCompTest, OrthographicCameraSitsJustOffThePointAndZoomsBySize) {
    for (float distance : {5.f, 12.5f}) {
        SCOPED_TRACE(distance);
        auto& rig = MakeRig();
        rig.GetCamera().orthographic = true;
        rig.distance(distance);
        rig.UpdateCameraFromTargetPosition().MovePosition(Vector3::zero);

        // Distance has no visible effect on size in an orthographic view, so the camera keeps a
        // fixed radius of 0.1 and the distance goes into orthographicSize. The small radius still
        // fixes the viewing direction.
        EXPECT_NEAR(CameraPosition(rig).magnitude(), 0.1f, 1e-6f);
        ExpectVectorNear(CameraPosition(rig).normalized(), Vector3(0, 0.5f, -0.8660254f));
        EXPECT_FLOAT_EQ(rig.GetCamera().orthographicSize, distance);
    }
}

TEST_F(CameraLookAtTargetCompTest, UpdatingWithoutChangingValuesOnlyReplacesTheCachedOrbit) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        auto& rig = MakeRig();
        rig.GetCamera().orthographic = orthographic;
        rig.target(MakeTarget(Vector3(2, 0, 0)));
        rig.UpdateCameraFromTargetPosition().MovePosition();
        const Vector3 before = CameraPosition(rig);

        // The last argument false means that the stored distance and angles stay at 5, 60 and 270,
        // while the orbit used by the next move becomes 8, 45 and 0. The camera itself does not
        // move yet.
        rig.UpdateCameraFromTargetPosition(8, 45, 0, false);
        ExpectVectorNear(CameraPosition(rig), before);
        EXPECT_EQ(rig.distance(), 5.f);
        EXPECT_EQ(rig.polarAngle(), 60.f);
        EXPECT_EQ(rig.azimuthalAngle(), 270.f);
        // The orthographic size is written during the update, without waiting for MovePosition, so
        // the zoom changes before the position does.
        if (orthographic) {
            EXPECT_FLOAT_EQ(rig.GetCamera().orthographicSize, 8.f);
        }

        rig.MovePosition();
        const float radius = orthographic ? 0.1f : 8.f;
        const float half = std::sqrt(0.5f);
        // The new orbit points along (sin 45, cos 45, 0), so the camera lands at the target plus
        // 0.707 * 8 = 5.657 in x and y, or plus 0.0707 in the orthographic case.
        ExpectVectorNear(CameraPosition(rig), Vector3(2, 0, 0) + Vector3(half, half, 0) * radius);
    }
}

TEST_F(CameraLookAtTargetCompTest, ChangingValuesStoresThem) {
    auto& rig = MakeRig();
    rig.UpdateCameraFromTargetPosition(8, 45, 10, true);
    EXPECT_EQ(rig.distance(), 8.f);
    EXPECT_EQ(rig.polarAngle(), 45.f);
    EXPECT_EQ(rig.azimuthalAngle(), 10.f);
}

TEST_F(CameraLookAtTargetCompTest, OffsetShiftsTheCameraWithoutTurningIt) {
    auto& plain = MakeRig();
    auto& shifted = MakeRig();
    const Vector3 offset(1.5f, -0.5f, 2);
    shifted.offset(offset);
    for (auto* rig : {&plain, &shifted})
        rig->UpdateCameraFromTargetPosition().MovePosition(Vector3(0, 3, 0));

    // The offset is added after the orbit position and the viewing direction are found. The
    // shifted camera therefore looks parallel to the plain one and no longer straight at the
    // point.
    ExpectVectorNear(CameraPosition(shifted), CameraPosition(plain) + offset);
    ExpectVectorNear(CameraForward(shifted), CameraForward(plain));
}

TEST_F(CameraLookAtTargetCompTest, MovePositionQueriesAnswerWhereTheCameraWouldGo) {
    auto& rig = MakeRig();
    rig.offset(Vector3(0, 1, 0));
    auto& target = MakeTarget(Vector3(4, 0, -2));
    rig.target(target);
    rig.UpdateCameraFromTargetPosition();
    const Vector3 start = CameraPosition(rig);

    // GetMovePosition includes the offset and GetLookAtTargetMovePosition leaves it out, which
    // explains the difference of (0, 1, 0). Both are pure queries: the camera must still be at its
    // start afterwards.
    const Vector3 expected = rig.GetMovePosition();
    const Vector3 withoutOffset = rig.GetLookAtTargetMovePosition(target.transform().position());
    ExpectVectorNear(expected, withoutOffset + Vector3(0, 1, 0));
    ExpectVectorNear(rig.GetMovePosition(target.transform().position()), expected);
    ExpectVectorNear(CameraPosition(rig), start);

    rig.MovePosition();
    ExpectVectorNear(CameraPosition(rig), expected);
}

TEST_F(CameraLookAtTargetCompTest, InitializeSnapshotsTheOrbitAndKeepsALiveArgumentAsTarget) {
    auto& rig = MakeRig();
    EXPECT_FALSE(rig.initialData().has_value());
    rig.offset(Vector3(0, 0.5f, 0));
    rig.UpdateCameraFromTargetPosition(7, 30, 200, true);
    auto& target = MakeTarget(Vector3(0, -3, 0));
    rig.Initialize(target);

    EXPECT_EQ(rig.target(), &target);
    ASSERT_TRUE(rig.initialData().has_value());
    const auto& initial = *rig.initialData();
    ExpectVectorNear(initial.offset(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(initial.distance(), 7.f);
    EXPECT_EQ(initial.polarAngle(), 30.f);
    EXPECT_EQ(initial.azimuthalAngle(), 200.f);

    // The snapshot holds its own values, so a later change of the live distance to 9 leaves it at
    // 7.
    rig.distance(9);
    EXPECT_EQ(rig.initialData()->distance(), 7.f);
}

TEST_F(CameraLookAtTargetCompTest, InitializeWithoutArgumentLooksAtTheOrigin) {
    struct Case {
        bool targetSetEarlier;
        int warnings;
    };
    // An empty argument places the camera around the origin even when a target at (10, 10, 10) was
    // set earlier. That earlier target is kept, and the warning appears only if there is none.
    for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.targetSetEarlier ? "target set earlier" : "no target");
        // Messages pile up over the loop, so the log is emptied to let each case count just its
        // own.
        log().Clear();
        auto& rig = MakeRig();
        auto& earlier = MakeTarget(Vector3(10, 10, 10));
        if (c.targetSetEarlier) rig.target(earlier);
        rig.Initialize(nullptr);

        ExpectVectorNear(CameraPosition(rig), Vector3(0, 2.5f, -4.330127f));
        ExpectVectorNear(CameraForward(rig), (Vector3::zero - CameraPosition(rig)).normalized());
        EXPECT_EQ(rig.target(), c.targetSetEarlier ? &earlier : nullptr);
        EXPECT_EQ(log().Count(Engine::LogLevel::Warning, MissingTargetWarning), c.warnings);
        EXPECT_EQ(log().Count(Engine::LogLevel::Warning), c.warnings);
    }
}

TEST_F(CameraLookAtTargetCompTest, InitializeWithADestroyedArgumentCountsAsEmpty) {
    auto& rig = MakeRig();
    auto& gone = MakeTarget(Vector3(5, 5, 5));
    // The handle is taken while the object is alive and outlives it. Initialize must see through
    // it: it stores no target, warns, and falls back to the origin instead of (5, 5, 5).
    const Engine::Ref<Engine::SceneObject> handle(gone);
    Engine::DestroyImmediate(gone);
    rig.Initialize(handle);

    EXPECT_EQ(rig.target(), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, MissingTargetWarning), 1);
    ExpectVectorNear(CameraPosition(rig), Vector3(0, 2.5f, -4.330127f));
}

TEST_F(CameraLookAtTargetCompTest, MovingAboutAMissingTargetThrows) {
    auto& rig = MakeRig();
    // The orbit is prepared first, so the missing target is what makes the next calls throw.
    rig.UpdateCameraFromTargetPosition();
    EXPECT_THROW(rig.MovePosition(), Engine::NullReferenceError);
    EXPECT_THROW(rig.GetMovePosition(), Engine::NullReferenceError);

    auto& target = MakeTarget(Vector3(1, 0, 0));
    rig.target(target);
    EXPECT_NO_THROW(rig.MovePosition());
    const Vector3 placed = CameraPosition(rig);
    // A target that was set and then destroyed has to behave like one never set. The failed move
    // must also leave the camera where it was.
    Engine::DestroyImmediate(target);
    EXPECT_THROW(rig.MovePosition(), Engine::NullReferenceError);
    EXPECT_THROW(rig.GetMovePosition(), Engine::NullReferenceError);
    ExpectVectorNear(CameraPosition(rig), placed);
}

TEST_F(CameraLookAtTargetCompTest, RigAndMarkerBringWhatTheyRequire) {
    auto& rig = MakeRig();
    auto& withRig = rig.sceneObject();
    EXPECT_NE(withRig.GetComponent<Engine::Camera>(), nullptr);
    EXPECT_EQ(withRig.GetComponents<EditorExcuteInEditFollowCameraLookAtTarget>().size(), 1u);
    EXPECT_EQ(&rig.GetCamera(), withRig.GetComponent<Engine::Camera>());

    // Requirements run both ways: the rig needs the marker and the marker needs the rig. Starting
    // from the marker must still end with one rig and one camera, and the rig has to use the
    // camera that was already there.
    auto& withMarker = Engine::SceneObject::Create("Marked");
    auto& existingCamera = withMarker.AddComponent<Engine::Camera>();
    withMarker.AddComponent<EditorExcuteInEditFollowCameraLookAtTarget>();
    ASSERT_EQ(withMarker.GetComponents<CameraLookAtTargetComp>().size(), 1u);
    EXPECT_EQ(withMarker.GetComponents<Engine::Camera>().size(), 1u);
    EXPECT_EQ(&withMarker.GetComponent<CameraLookAtTargetComp>()->GetCamera(), &existingCamera);
}

TEST_F(CameraLookAtTargetCompTest, CopiesCarryTheOrbitAndAnOutsideTarget) {
    auto& rig = MakeRig();
    auto& target = MakeTarget(Vector3(0, 1, 0));
    rig.target(target);
    rig.offset(Vector3(1, 2, 3));
    rig.UpdateCameraFromTargetPosition(6, 40, 100, true);

    auto& copy = Engine::Instantiate(rig);
    EXPECT_NE(&copy, &rig);
    // The target is outside the copied object, so the copy follows the same target and gets no
    // duplicate of it.
    EXPECT_EQ(copy.target(), &target);
    ExpectVectorNear(copy.offset(), Vector3(1, 2, 3));
    EXPECT_EQ(copy.distance(), 6.f);
    EXPECT_EQ(copy.polarAngle(), 40.f);
    EXPECT_EQ(copy.azimuthalAngle(), 100.f);
    // The camera and the marker are copied with the object, and adding the rig's requirements must
    // not create a second of either.
    EXPECT_EQ(copy.sceneObject().GetComponents<Engine::Camera>().size(), 1u);
    EXPECT_EQ(copy.sceneObject().GetComponents<EditorExcuteInEditFollowCameraLookAtTarget>().size(), 1u);
}

} // namespace
} // namespace Vantor
