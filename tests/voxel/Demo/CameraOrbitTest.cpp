/*
 * Drives an orbiting camera through simulated frames and pointer input and compares its pose with
 * one computed from its two angles and its distance. The fixture places a target and a camera,
 * feeds drags as a fixed sequence of frames, and offers the pose check that most tests end with.
 * Other tests cover when the camera must hold still and how often it warns without a target.
 */
#include "voxel/Demo/Scripts/CameraOrbit.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Input;
using Engine::LogLevel;
using Engine::Quaternion;
using Engine::Vector3;
using Krumbel::CameraOrbit;
using Krumbel::SphereHit;

class CameraOrbitTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    const Vector3 centre{1.f, 2.f, 3.f};
    Engine::SceneObject* target = nullptr;

    CameraOrbit& Place(float rotationX, float rotationY, SphereHit* controller = nullptr) {
        target = &Engine::SceneObject::Create("Target");
        target->transform().position(centre);
        Engine::SceneObject& camera = Engine::SceneObject::Create("Camera");
        CameraOrbit* orbit = nullptr;
        {
            // The component is added and wired inside the build scope, and Activate follows once
            // the scope has closed, so target, angles and controller are already set when the
            // camera becomes active.
            Engine::Runtime::BuildScope building(runtime());
            orbit = &camera.AddComponent<CameraOrbit>();
            orbit->target = Engine::Ref<Engine::Transform>(target->transform());
            orbit->currentRotationX = rotationX;
            orbit->currentRotationY = rotationY;
            orbit->controller = Engine::Ref<SphereHit>(controller);
        }
        runtime().Activate(camera);
        return *orbit;
    }

    // Holds the primary button and moves the pointer by (dx, dy) pixels in one frame.
    void Drag(float dx, float dy) {
        // The pointer is parked and stepped before the button goes down, so the jump from its
        // earlier position does not count as part of the drag.
        Input::FeedMousePosition({500, 500});
        Step();
        Input::FeedMouseButton(0, true);
        Step();
        Input::FeedMousePosition({500 + dx, 500 + dy});
        Step();
        // Released and stepped so that the next drag starts with a fresh press.
        Input::FeedMouseButton(0, false);
        Step();
    }

    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_LT(Vector3::Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
    }
    // Recomputes the pose from the component's current angles. With both at 0 and a distance of 5
    // the camera stands at (1, 2, 3) + (0, 0, -5) = (1, 2, -2) and looks along +z.
    void ExpectOnOrbit(const CameraOrbit& orbit) {
        const Quaternion turn = Quaternion::Euler(orbit.currentRotationX, orbit.currentRotationY, 0.f);
        ExpectNear(orbit.transform().position(), centre + turn * Vector3(0, 0, -orbit.distance));
        ExpectNear(orbit.transform().forward(), (centre - orbit.transform().position()).normalized());
    }
};

TEST_F(CameraOrbitTest, StartsOnItsOrbitLookingAtTheTarget) {
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {30.f, 45.f}, {-60.f, 200.f}}) {
        CameraOrbit& orbit = Place(x, y);
        Step();
        ExpectOnOrbit(orbit);
        EXPECT_NEAR(Vector3::Distance(orbit.transform().position(), centre), 5.f, 1e-4f);
    }
}

TEST_F(CameraOrbitTest, DraggingTurnsItAndTheTiltStopsAtItsLimits) {
    CameraOrbit& orbit = Place(0.f, 0.f);
    // 10 pixels right and 4 up: 1 and 0.4 on the pointer axes, times the speed of 5.
    Drag(10.f, 4.f);
    EXPECT_FLOAT_EQ(orbit.currentRotationY, 5.f);
    // Dragging up lowers the X angle: 0 - 0.4 * 5 = -2.
    EXPECT_FLOAT_EQ(orbit.currentRotationX, -2.f);
    ExpectOnOrbit(orbit);

    // Both drags go far past a limit: 1000 pixels ask for 500 degrees. The second one starts at
    // -80 and has to cross the whole range to stop at 80.
    for (const float dy : {1000.f, -3000.f}) {
        Drag(0.f, dy);
        EXPECT_FLOAT_EQ(orbit.currentRotationX, dy > 0 ? -80.f : 80.f);
        // The camera's elevation above the target never passes 80 degrees.
        const Vector3 offset = orbit.transform().position() - centre;
        // The arcsine of height over distance gives the elevation from the real position,
        // independent of the angle field.
        EXPECT_NEAR(std::asin(std::abs(offset.y) / offset.magnitude()) * Engine::Mathf::Rad2Deg, 80.f, 1e-2f);
        ExpectOnOrbit(orbit);
    }
}

TEST_F(CameraOrbitTest, PointerMovesWithoutTheButtonDoNotTurnIt) {
    CameraOrbit& orbit = Place(10.f, 20.f);
    Step();
    Input::FeedMousePosition({100, 100});
    Step();
    Input::FeedMousePosition({300, 400});
    Step();
    EXPECT_FLOAT_EQ(orbit.currentRotationX, 10.f);
    EXPECT_FLOAT_EQ(orbit.currentRotationY, 20.f);
}

TEST_F(CameraOrbitTest, ItemModeHoldsItStill) {
    Engine::SceneObject& holder = Engine::SceneObject::Create("Items");
    SphereHit& items = holder.AddComponent<SphereHit>();
    // The start angle of 100 lies beyond the limit, so the step before SelectItem clamps it to 80.
    // If the drag got through, 50 pixels up would turn it by 25 degrees to 55.
    CameraOrbit& orbit = Place(100.f, 0.f, &items);
    Step();
    items.SelectItem(0);
    const Vector3 before = orbit.transform().position();
    Drag(50.f, 50.f);
    // Not even the clamp runs while items are placed.
    EXPECT_FLOAT_EQ(orbit.currentRotationX, 80.f);
    EXPECT_EQ(orbit.transform().position(), before);
}

TEST_F(CameraOrbitTest, WithoutATargetItWarnsEveryFrame) {
    CameraOrbit& orbit = Place(0.f, 0.f);
    // Cleared after Place, so the warnings counted are those of the three frames below.
    orbit.target = nullptr;
    StepFrames(3);
    EXPECT_EQ(log().Count(LogLevel::Warning, "Target not set for CameraOrbit script!"), 3);
}

TEST_F(CameraOrbitTest, DisabledItStopsAndEnabledItResumesOnce) {
    CameraOrbit& orbit = Place(0.f, 0.f);
    orbit.target = nullptr;
    Step();
    orbit.enabled(false);
    StepFrames(2);
    EXPECT_EQ(log().Count(LogLevel::Warning, "Target not set"), 1);
    orbit.enabled(true);
    StepFrames(2);
    // One warning from the first frame, none from the two disabled frames and two after enabling
    // again. A higher count would mean that it runs more than once per frame after being enabled
    // again.
    EXPECT_EQ(log().Count(LogLevel::Warning, "Target not set"), 3);
}

} // namespace
