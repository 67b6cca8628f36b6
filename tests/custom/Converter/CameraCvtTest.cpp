/*
 * Checks how a world point becomes overlay screen pixels or a position local to a canvas plane.
 * Each test builds its own camera, and canvases where needed, inside a headless runtime and then
 * checks the resulting vectors. A point straight ahead is expected at pixel (540, 960), so the
 * figures depend on the screen size the runtime provides.
 */
#include "Scripts/Custom/Converter/CameraCvt.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/custom/Component/Camera/CameraTestSupport.hpp"
#include "tests/support/HeadlessRuntime.hpp"

namespace Vantor {
namespace {

using Engine::Vector3;
using Testing::AddToNewObject;
using Testing::ExpectVectorNear;

class CameraCvtTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // A canvas plane ten units in front of a camera at the origin, facing it.
    Engine::RectTransform& MakeCanvas(const Vector3& position = Vector3(0, 0, 10)) {
        auto& canvas = Engine::SceneObject::Create("Canvas").AddComponent<Engine::RectTransform>();
        canvas.position(position);
        return canvas;
    }
};

TEST_F(CameraCvtTest, OverlayGivesScreenPixelsAtZeroDepth) {
    auto& camera = AddToNewObject<Engine::Camera>();
    // Both points lie on the view axis, so they share one pixel, and their depth must not leak
    // into z.
    for (float depth : {2.f, 40.f}) {
        SCOPED_TRACE(depth);
        const Vector3 screen = CameraCvt::WorldToScreenSpaceOverlay(camera, Vector3(0, 0, depth));
        ExpectVectorNear(screen, Vector3(540, 960, 0));
    }
    // Up and to the right must raise both pixel coordinates; the exact amount depends on the
    // camera's lens, so only the direction is checked.
    const Vector3 upper = CameraCvt::WorldToScreenSpaceOverlay(camera, Vector3(1, 1, 5));
    EXPECT_GT(upper.x, 540.f);
    EXPECT_GT(upper.y, 960.f);
    EXPECT_EQ(upper.z, 0.f);
}

TEST_F(CameraCvtTest, ScreenSpaceCameraMapsOntoTheCanvasPlane) {
    auto& camera = AddToNewObject<Engine::Camera>();
    struct Case {
        Vector3 canvasScale;
        Vector3 world;
        Vector3 local;
    };
    // The view ray is cut at the canvas: (4, 2, 20) crosses z = 10 at (2, 1, 10), giving the same
    // local point as the case before it. At half scale, local units count double, so (2, 1)
    // becomes (4, 2).
    for (const Case& c :
         {Case{Vector3::one, Vector3(0, 0, 10), Vector3::zero}, Case{Vector3::one, Vector3(2, 1, 10), Vector3(2, 1, 0)},
          Case{Vector3::one, Vector3(4, 2, 20), Vector3(2, 1, 0)},
          Case{Vector3(0.5f, 0.5f, 1), Vector3(2, 1, 10), Vector3(4, 2, 0)}}) {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << ", " << c.world.y << ", " << c.world.z);
        auto& canvas = MakeCanvas();
        canvas.localScale(c.canvasScale);
        ExpectVectorNear(CameraCvt::WorldToScreenSpaceCamera(camera, &camera, canvas, c.world), c.local, 1e-3f);
    }
}

TEST_F(CameraCvtTest, CanvasWithoutCameraTakesScreenPixels) {
    auto& camera = AddToNewObject<Engine::Camera>();
    // With a null camera the pixel itself serves as the point on the canvas, so a canvas placed at
    // (540, 960) reads zero and one at the origin reads the full pixel position.
    auto& centred = MakeCanvas(Vector3(540, 960, 0));
    ExpectVectorNear(CameraCvt::WorldToScreenSpaceCamera(camera, nullptr, centred, Vector3(0, 0, 10)), Vector3::zero,
                     1e-2f);
    auto& corner = MakeCanvas(Vector3::zero);
    ExpectVectorNear(CameraCvt::WorldToScreenSpaceCamera(camera, nullptr, corner, Vector3(0, 0, 10)),
                     Vector3(540, 960, 0), 1e-2f);
}

TEST_F(CameraCvtTest, ViewRayMissingTheCanvasPlaneGivesZero) {
    auto& camera = AddToNewObject<Engine::Camera>();
    auto& edgeOn = MakeCanvas(Vector3(0, 0, 10));
    // A quarter turn about y makes the plane contain the view axis, so the ray runs along it and
    // has no single crossing.
    edgeOn.rotation(Engine::Quaternion::Euler(0, 90, 0));
    ExpectVectorNear(CameraCvt::WorldToScreenSpaceCamera(camera, &camera, edgeOn, Vector3(0, 0, 10)), Vector3::zero);

    // Extended backwards, this ray would cross the plane at (-3, -1, -10); the off-axis point
    // makes such a false hit differ from zero.
    auto& behind = MakeCanvas(Vector3(0, 0, -10));
    ExpectVectorNear(CameraCvt::WorldToScreenSpaceCamera(camera, &camera, behind, Vector3(3, 1, 10)), Vector3::zero);
}

} // namespace
} // namespace Vantor
