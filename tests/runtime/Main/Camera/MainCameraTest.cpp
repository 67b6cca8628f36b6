/*
 * Checks how the game camera orbits its target, sets its distance from a body's width, and glides
 * back to a body after following a drop. The fixture loads a camera object that carries the orbit,
 * aspect and main camera components, with the interface camera as its child. The tests drive it
 * through MainCamera, step frames to advance the tweens, and compare the camera's position with
 * the place the orbit component computes. The first zoom sets the distance at once and later zooms
 * animate it, so tests that need a settled start call it first.
 */
#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"
#include "Scripts/Runtime/Main/Camera/UICamera.hpp"

#include "engine/async/CancellationTokenSource.hpp"
#include "engine/async/Task.hpp"

#include "engine/core/SceneObject.hpp"

#include "tests/runtime/Main/support/DropRig.hpp"
#include "tests/runtime/support/SceneDocument.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Vantor::Main {
namespace {

class MainCameraTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        // The orbit starts at distance 12 around (0, 2, 0), the values the distance and position
        // checks below rely on. The game camera is given depth -1 so that a different depth later
        // must have been set by code.
        Vantor::Testing::BuildDocument(runtime(), log(), R"([
          {"name": "Target", "id": "target", "position": [0, 2, 0]},
          {"name": "Camera", "id": "camera", "components": [
             {"type": "Camera", "fields": {"depth": -1}},
             {"type": "CameraLookAtTargetComp", "fields": {"_distance": 12, "_polarAngle": 60,
                                                           "_azimuthalAngle": 270, "_target": {"ref": "target"}}},
             {"type": "CameraAspectSetterComp", "fields": {"_referenceScreenSize": [1, 100]}},
             {"type": "MainCamera", "fields": {"_camera": {"ref": "camera", "component": "Camera"},
                                               "_cameraLookAtTarget": {"ref": "camera",
                                                                       "component": "CameraLookAtTargetComp"},
                                               "_cameraAspectSetter": {"ref": "camera",
                                                                       "component": "CameraAspectSetterComp"}}}],
           "children": [{"name": "UICamera", "id": "ui", "components": [
              {"type": "Camera"},
              {"type": "UICamera", "fields": {"_camera": {"ref": "ui", "component": "Camera"}}}]}]}])");
        Step();
        camera = MainCamera::instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the
        // pointer without checking it again.
        ASSERT_NE(camera, nullptr);
    }
    // A body of the given width; the aspect fitter's tall reference leaves every distance as the camera sets it.
    Player& Body(float width) {
        Player& player = Main::Testing::MakePlayer(runtime(), Engine::Vector3(0, 1, 0), {{1.f, 1.f}});
        // Width is the x size; y and z stay at 1 so that only the width differs between bodies.
        player.meshSize = Engine::Vector3(width, 1.f, 1.f);
        return player;
    }
    float Distance() const { return camera->GetCameraLookAtTarget()->distance(); }

    MainCamera* camera = nullptr;
};

TEST_F(MainCameraTest, TheInterfaceCameraIsDrawnRightAfterTheGameCamera) {
    EXPECT_EQ(camera->GetCamera()->depth, 10.f);
    ASSERT_NE(camera->uiCamera(), nullptr);
    EXPECT_EQ(camera->uiCamera(), runtime().Find("Camera/UICamera")->GetComponent<Engine::Camera>());
    // One above the game camera's 10, so the interface is drawn over the game picture.
    EXPECT_EQ(camera->uiCamera()->depth, 11.f);
    EXPECT_EQ(UICamera::instance()->GetCamera(), camera->uiCamera());
    EXPECT_FLOAT_EQ(camera->defaultDistance(), 12.f);
}

TEST_F(MainCameraTest, HoldingATurnButtonTurnsTheOrbitOneAndAHalfDegreesAFrame) {
    struct Case {
        bool right;
        int frames;
        float degrees;
    };
    // Each call turns by one frame's share of 1.5 degrees: 60 calls to the right give 90, and 10
    // to the left give -15.
    for (const Case c : {Case{true, 60, 90.f}, Case{false, 10, -15.f}}) {
        auto& rig = *camera->GetCameraLookAtTarget();
        // The second case starts where the first ended, at 270 + 90 = 360, so the turn is measured
        // as a difference. The angle must not wrap to 0, or the first difference would be -270.
        const float before = rig.azimuthalAngle();
        for (int i = 0; i < c.frames; ++i)
            c.right ? camera->RotationRight() : camera->RotationLeft();
        EXPECT_NEAR(rig.azimuthalAngle() - before, c.degrees, 1e-3f);
        // The camera is moved to the turned orbit about its target at once.
        const Engine::Vector3 expected = rig.GetMovePosition();
        const Engine::Vector3 actual = camera->transform().position();
        EXPECT_NEAR((actual - expected).magnitude(), 0.f, 1e-4f);
        EXPECT_NEAR((actual - Engine::Vector3(0, 2, 0)).magnitude(), 12.f, 1e-3f);
    }
}

TEST_F(MainCameraTest, BodiesWiderThanThreeMoveTheOrbitOut) {
    struct Case {
        float width, extra;
    };
    // Beyond a width of 3 each unit adds 1.25 to the distance: width 5 gives 2 * 1.25 = 2.5 and
    // width 7 gives 4 * 1.25 = 5. At 3 or below nothing is added.
    for (const Case c : {Case{1.f, 0.f}, Case{3.f, 0.f}, Case{5.f, 2.5f}, Case{7.f, 5.f}})
        EXPECT_FLOAT_EQ(camera->DistanceFor(c.width), 12.f + c.extra) << c.width;
}

TEST_F(MainCameraTest, TheFirstZoomPlacesTheCameraAndLaterOnesAnimateReplacingTheRunningOne) {
    Player& wide = Body(7.f);
    camera->ZoomScalePlayer(wide);
    EXPECT_FLOAT_EQ(Distance(), 17.f) << "the first call is instant";
    EXPECT_EQ(camera->GetCameraLookAtTarget()->target(), &wide.sceneObject());
    EXPECT_NEAR((camera->transform().position() - wide.transform().position()).magnitude(), 17.f, 1e-3f);

    Player& narrow = Body(3.f);
    // Width 3 asks for the base distance of 12, so the tween runs from 17 down to 12 and the
    // distance must lie strictly between them after three frames.
    camera->ZoomScalePlayer(narrow);
    EXPECT_FLOAT_EQ(Distance(), 17.f) << "later calls start a tween";
    StepFrames(3);
    const float midway = Distance();
    EXPECT_LT(midway, 17.f);
    EXPECT_GT(midway, 12.f);

    // Within the 0.25 s of the running tween: it is killed, and the new one starts from the distance reached.
    camera->ZoomScalePlayer(Body(5.f));
    EXPECT_FLOAT_EQ(Distance(), midway);
    // 20 frames outlast the 0.25 s tween, which takes 15 frames at 60 a second. Width 5 ends at 12
    // + 2.5 = 14.5.
    StepFrames(20);
    EXPECT_NEAR(Distance(), 14.5f, 1e-4f) << "the killed tween toward 12 never lands";
    // A second wait shows that the distance stays put and no older tween is still pulling it
    // toward 12.
    StepFrames(20);
    EXPECT_NEAR(Distance(), 14.5f, 1e-4f);
}

TEST_F(MainCameraTest, TheGlideBackEndsTheFollowAndMovesLinearlyToTheBodysView) {
    Player& player = Body(1.f);
    camera->ZoomScalePlayer(player);
    camera->FollowDropPlayer();
    ASSERT_TRUE(camera->isFollowing());
    // Moves the camera 8 units below its orbit place, so that the glide has a real distance to
    // cover.
    camera->transform().position(camera->transform().position() + Engine::Vector3(0.f, -8.f, 0.f));
    const Engine::Vector3 from = camera->transform().position();
    const Engine::Vector3 to = camera->GetCameraLookAtTarget()->GetMovePosition();

    Engine::CancellationTokenSource cts;
    Engine::Task<void> glide = camera->InitializeTask(player, cts.Token());
    // The follow ends within the call itself, before a frame is stepped; otherwise it and the
    // glide would both move the camera.
    EXPECT_FALSE(camera->isFollowing());
    StepFrames(15);
    EXPECT_FALSE(glide.IsCompleted());
    EXPECT_NEAR((camera->transform().position() - (from + (to - from) * 0.5f)).magnitude(), 0.f, 0.05f)
        << "halfway after 0.25 s";
    // 15 + 16 = 31 frames, one more than the 30 that a half-second glide needs.
    StepFrames(16);
    EXPECT_TRUE(glide.IsCompleted());
    EXPECT_NEAR((camera->transform().position() - to).magnitude(), 0.f, 1e-4f);
}

TEST_F(MainCameraTest, ACancelledGlideStopsWhereItIs) {
    Player& player = Body(1.f);
    camera->ZoomScalePlayer(player);
    camera->transform().position(camera->transform().position() + Engine::Vector3(0.f, -8.f, 0.f));
    Engine::CancellationTokenSource cts;
    Engine::Task<void> glide = camera->InitializeTask(player, cts.Token());
    StepFrames(10);
    cts.Cancel();
    Step();
    EXPECT_TRUE(glide.IsCanceled());
    // Read after the frame that handles the cancel. The 30 frames that follow would be enough for
    // a surviving tween to finish the glide and move the camera away from here.
    const Engine::Vector3 stopped = camera->transform().position();
    StepFrames(30);
    EXPECT_NEAR((camera->transform().position() - stopped).magnitude(), 0.f, 1e-5f) << "the tween was killed";
}

} // namespace
} // namespace Vantor::Main
