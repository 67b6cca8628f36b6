#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"
#include "Scripts/Runtime/Main/Camera/UICamera.hpp"

#include "engine/core/SceneObject.hpp"

#include "tests/runtime/support/SceneDocument.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Vantor::Main {
namespace {

class MainCameraTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        Testing::BuildDocument(runtime(), log(), R"([
          {"name": "Target", "id": "target", "position": [0, 2, 0]},
          {"name": "Camera", "id": "camera", "components": [
             {"type": "Camera", "fields": {"depth": -1}},
             {"type": "CameraLookAtTargetComp", "fields": {"_distance": 12, "_polarAngle": 60,
                                                           "_azimuthalAngle": 270, "_target": {"ref": "target"}}},
             {"type": "MainCamera", "fields": {"_camera": {"ref": "camera", "component": "Camera"},
                                               "_cameraLookAtTarget": {"ref": "camera",
                                                                       "component": "CameraLookAtTargetComp"}}}],
           "children": [{"name": "UICamera", "id": "ui", "components": [
              {"type": "Camera"},
              {"type": "UICamera", "fields": {"_camera": {"ref": "ui", "component": "Camera"}}}]}]}])");
        Step();
        camera = MainCamera::instance();
        ASSERT_NE(camera, nullptr);
    }
    MainCamera* camera = nullptr;
};

TEST_F(MainCameraTest, TheInterfaceCameraIsDrawnRightAfterTheGameCamera) {
    EXPECT_EQ(camera->GetCamera()->depth, 10.f);
    ASSERT_NE(camera->uiCamera(), nullptr);
    EXPECT_EQ(camera->uiCamera(), runtime().Find("Camera/UICamera")->GetComponent<Engine::Camera>());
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
    for (const Case c : {Case{true, 60, 90.f}, Case{false, 10, -15.f}}) {
        auto& rig = *camera->GetCameraLookAtTarget();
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
    for (const Case c : {Case{1.f, 0.f}, Case{3.f, 0.f}, Case{5.f, 2.5f}, Case{7.f, 5.f}})
        EXPECT_FLOAT_EQ(camera->DistanceFor(c.width), 12.f + c.extra) << c.width;
}

} // namespace
} // namespace Vantor::Main
