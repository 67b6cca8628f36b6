/*
 * Checks the camera's conversions between screen, viewport and world, and which camera counts as
 * the main one. Each test makes its own cameras in the headless runtime and compares points within
 * a small tolerance, in perspective and orthographic projection. The last test ties the two halves
 * of the camera together: the matrices used for drawing must put a point on the same pixel as the
 * conversion functions do.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <cmath>

namespace Engine {
namespace {

class CameraTest : public Testing::HeadlessRuntimeTest {
protected:
    Camera& MakeCamera(const char* tag = "MainCamera") {
        auto& object = SceneObject::Create("Camera");
        object.tag(tag);
        return object.AddComponent<Camera>();
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    MakeCamera("Untagged");
    auto& first = MakeCamera();
    auto& second = MakeCamera();
    // The untagged camera was created earlier but does not count; of the tagged ones the older
    // wins.
    EXPECT_EQ(Camera::main(), &first);
    first.enabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Switching off the whole object must rule its camera out just as disabling the component
    // does.
    second.sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripInBothProjections) {
    for (bool orthographic : {false, true}) {
        auto& camera = MakeCamera();
        camera.orthographic = orthographic;
        camera.transform().position(Vector3(3, 10, -4));
        camera.transform().rotation(Quaternion::Euler(35, 20, 0));
        for (const Vector3 world : {Vector3(0, 0, 0), Vector3(5, 2, 7), Vector3(-4, 8, 3)}) {
            const Vector3 screen = camera.WorldToScreenPoint(world);
            // The way back works because the screen point carries the depth in z; x and y alone
            // would only give a ray.
            ExpectNear(camera.ScreenToWorldPoint(screen), world);
        }
        DestroyImmediate(camera.sceneObject());
    }
}

TEST_F(CameraTest, ScreenCentreLooksAlongForwardAndCornersMatchTheFieldOfView) {
    auto& camera = MakeCamera();
    camera.transform().rotation(Quaternion::Euler(90, 0, 0)); // looking straight down
    const Ray centre = camera.ScreenPointToRay(Vector3(Screen::width() * 0.5f, Screen::height() * 0.5f, 0));
    ExpectNear(centre.direction, Vector3::down);
    // The camera stands at the origin looking down, so a ray starting on the near plane begins
    // that far below it.
    ExpectNear(centre.origin, Vector3(0, -camera.nearClipPlane, 0));
    camera.transform().rotation(Quaternion::identity);
    // The top edge of the screen is half the vertical field of view above the axis.
    const Vector3 top = camera.ViewportToWorldPoint(Vector3(0.5f, 1.f, 10.f));
    // Half the view is 30 degrees, so at depth 10 the edge is 10 * tan(30°), about 5.77, above the
    // axis.
    EXPECT_NEAR(top.y, 10.f * std::tan(30.f * Mathf::Deg2Rad), 1e-3f);
    camera.orthographic = true;
    // Without perspective the depth does not widen the view: the corner is the half height and,
    // times the aspect, the half width.
    const Vector3 corner = camera.ViewportToWorldPoint(Vector3(1.f, 1.f, 2.f));
    ExpectNear(corner, Vector3(camera.orthographicSize * camera.aspect(), camera.orthographicSize, 2.f));
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

TEST_F(CameraTest, DrawMatricesAgreeWithTheScreenConversions) {
    for (bool orthographic : {false, true}) {
        Camera& camera = MakeCamera();
        camera.orthographic = orthographic;
        camera.transform().position(Vector3(1, 2, -10));
        camera.transform().rotation(Quaternion::Euler(10, 20, 0));
        const Matrix4x4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix();
        for (const Vector3& world : {Vector3(0, 0, 0), Vector3(2, 3, 1), Vector3(-1, 1, 4)}) {
            const Vector4 p = clip * Vector4(world.x, world.y, world.z, 1.f);
            const Vector3 screen = camera.WorldToScreenPoint(world);
            // Dividing by w gives -1 to 1, which is mapped to 0 up to the pixel size, so 0 lands
            // in the middle of the screen. The z given here is the screen point's own, so only x
            // and y are really compared.
            ExpectNear(Vector3((p.x / p.w + 1.f) * 0.5f * camera.pixelWidth(),
                               (p.y / p.w + 1.f) * 0.5f * camera.pixelHeight(), screen.z),
                       screen, 0.05f);
            EXPECT_LT(std::abs(p.z / p.w), 1.f) << "inside the depth range";
        }
        DestroyImmediate(camera.sceneObject());
    }
}

} // namespace
} // namespace Engine
