/*
 * Checks how a camera is fitted to the shape of the screen. The component divides the screen's
 * height over width by that of a reference size, with 1 as the lower limit, and SetUp uses the
 * ratio to enlarge an orbit distance, an orthographic size or a field of view, then adds a
 * correction. The tests set the shared Screen size before they ask for a ratio or a fit, because
 * the result is read from it. Tests that name no reference rely on the component's default, whose
 * proportions equal 1080x1350.
 */
#include "Scripts/Custom/Component/Camera/CameraAspectSetterComp.hpp"

#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "tests/custom/Component/Camera/CameraTestSupport.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <cmath>

namespace Vantor {
namespace {

using Engine::Screen;
using Engine::Vector2Int;
using Engine::Vector3;
using Testing::AddToNewObject;
using Testing::ExpectVectorNear;

class CameraAspectSetterCompTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // A rig and a fitter on one camera object, the rig orbiting a target at the origin.
    struct Rig {
        CameraLookAtTargetComp& lookAt;
        CameraAspectSetterComp& aspect;
    };
    // Initialize places the camera around the new target at once, so a rig returned from here is
    // at its default distance of 5 and ready for SetUp. The scene objects own both components; the
    // struct just refers to them.
    Rig MakeRig() {
        auto& lookAt = AddToNewObject<CameraLookAtTargetComp>();
        auto& aspect = lookAt.sceneObject().AddComponent<CameraAspectSetterComp>();
        lookAt.Initialize(Engine::SceneObject::Create("Target"));
        return {lookAt, aspect};
    }
};

TEST_F(CameraAspectSetterCompTest, RatioComparesHeightOverWidthWithTheReference) {
    struct Case {
        int width, height;
        Vector2Int reference;
        float ratio;
    };
    const Vector2Int design(1080, 1350);
    // The reference 1080x1350 has height over width 1.25. A 1080x1920 screen has 1.7778, and
    // 1.7778 / 1.25 = 1.4222. A 1920x1080 screen gives 0.5625 / 1.25 = 0.45, which is raised to 1.
    for (const Case& c :
         {Case{1080, 1920, design, 1.4222222f}, Case{1080, 1350, design, 1.f}, Case{1920, 1080, design, 1.f},
          Case{540, 1350, design, 2.f}, Case{1080, 1920, Vector2Int(1080, 1920), 1.f},
          Case{1080, 1920, Vector2Int(1350, 1080), 2.2222222f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " against " << c.reference.x << "x"
                                        << c.reference.y);
        Screen::SetSize(c.width, c.height);
        auto& aspect = AddToNewObject<CameraAspectSetterComp>();
        aspect.referenceScreenSize(c.reference);
        EXPECT_FLOAT_EQ(aspect.GetAspectRatio(), c.ratio);
    }
}

TEST_F(CameraAspectSetterCompTest, EmptyOrNegativeSizesGiveTheNeutralRatio) {
    struct Case {
        int width, height;
        Vector2Int reference;
    };
    // A zero or negative side on either the screen or the reference makes the quotient
    // meaningless, so each of the four numbers is spoiled in turn.
    for (const Case& c : {Case{0, 1920, Vector2Int(1080, 1350)}, Case{1080, 0, Vector2Int(1080, 1350)},
                          Case{0, 0, Vector2Int(1080, 1350)}, Case{1080, 1920, Vector2Int(0, 1350)},
                          Case{1080, 1920, Vector2Int(1080, 0)}, Case{-1080, 1920, Vector2Int(1080, 1350)},
                          Case{1080, 1920, Vector2Int(1080, -1350)}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " against " << c.reference.x << "x"
                                        << c.reference.y);
        Screen::SetSize(c.width, c.height);
        auto& aspect = AddToNewObject<CameraAspectSetterComp>();
        aspect.referenceScreenSize(c.reference);
        EXPECT_EQ(aspect.GetAspectRatio(), CameraAspectSetterComp::MinScale);

        auto& camera = *aspect.GetComponent<Engine::Camera>();
        aspect.SetUp(camera, 3.f);
        // The correction of 3 must not be added either: with the neutral ratio the field of view
        // stays at 60 and does not become 63.
        EXPECT_EQ(camera.fieldOfView, 60.f);
    }
}

TEST_F(CameraAspectSetterCompTest, TallScreenMovesTheOrbitOut) {
    Screen::SetSize(1080, 1920);
    for (float correction : {0.f, 0.5f}) {
        SCOPED_TRACE(correction);
        auto [lookAt, aspect] = MakeRig();
        aspect.SetUp(lookAt, correction);

        // The default distance 5 times 1.4222 is 7.1111. The correction is added after the
        // scaling, so 0.5 gives 7.6111 and not 5.5 * 1.4222.
        const float expected = 7.111111f + correction;
        EXPECT_NEAR(lookAt.distance(), expected, 1e-5f);
        // The target sits at the origin, so the length of the position is the orbit radius. This
        // shows that SetUp also moves the camera, along an unchanged direction, and does not just
        // store the distance.
        EXPECT_NEAR(lookAt.transform().position().magnitude(), expected, 1e-4f);
        ExpectVectorNear(lookAt.transform().position().normalized(), Vector3(0, 0.5f, -0.8660254f));
    }
}

TEST_F(CameraAspectSetterCompTest, EveryFittingScalesTheDistanceAgain) {
    Screen::SetSize(1080, 1920);
    auto [lookAt, aspect] = MakeRig();
    aspect.SetUp(lookAt, 0);
    aspect.SetUp(lookAt, 0);
    // SetUp scales the current distance, not a remembered original: 5 becomes 7.111 and then
    // 10.114. Callers who want a single fit must call it once or reset the distance first.
    EXPECT_NEAR(lookAt.distance(), 5.f * 1.4222222f * 1.4222222f, 1e-4f);
}

TEST_F(CameraAspectSetterCompTest, ScreensNoTallerThanTheReferenceChangeNothing) {
    // The first size equals the reference, the boundary where the ratio is exactly 1; the other
    // two fall below it and are limited to 1.
    for (auto [width, height] : {std::pair{1080, 1350}, std::pair{1080, 1080}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetSize(width, height);
        auto [lookAt, aspect] = MakeRig();
        const Vector3 before = lookAt.transform().position();
        aspect.SetUp(lookAt, 2.f);
        EXPECT_EQ(lookAt.distance(), 5.f);
        ExpectVectorNear(lookAt.transform().position(), before);

        auto& camera = lookAt.GetCamera();
        aspect.SetUp(camera, 2.f);
        EXPECT_EQ(camera.fieldOfView, 60.f);
    }
}

TEST_F(CameraAspectSetterCompTest, TallScreenEnlargesOrthographicSizeOrFieldOfView) {
    Screen::SetSize(1080, 1920);
    const float ratio = 1.4222222f;
    // The projection mode decides which value is fitted, and the other must stay as set:
    // orthographic gives 4 * 1.4222 + 1 = 6.689 with the field of view at 50, perspective gives 50
    // * 1.4222 + 1 = 72.11 with the size at 4.
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        auto& aspect = AddToNewObject<CameraAspectSetterComp>();
        auto& camera = *aspect.GetComponent<Engine::Camera>();
        camera.orthographic = orthographic;
        camera.orthographicSize = 4.f;
        camera.fieldOfView = 50.f;
        aspect.SetUp(camera, 1.f);

        EXPECT_NEAR(camera.orthographicSize, orthographic ? 4.f * ratio + 1.f : 4.f, 1e-5f);
        EXPECT_NEAR(camera.fieldOfView, orthographic ? 50.f : 50.f * ratio + 1.f, 1e-4f);
    }
}

TEST_F(CameraAspectSetterCompTest, SetUpWithAReferenceStoresItBeforeFitting) {
    Screen::SetSize(1080, 1920);
    struct Case {
        Vector2Int reference;
        float fieldOfView;
    };
    // Both results differ from the 85.33 that the default reference would give. The first
    // reference matches the screen, so 60 stays; the second gives 1.7778 / 0.8889 = 2 and doubles
    // it to 120.
    for (const Case& c : {Case{Vector2Int(1080, 1920), 60.f}, Case{Vector2Int(1080, 960), 120.f}}) {
        SCOPED_TRACE(testing::Message() << c.reference.x << "x" << c.reference.y);
        auto& aspect = AddToNewObject<CameraAspectSetterComp>();
        auto& camera = *aspect.GetComponent<Engine::Camera>();
        aspect.SetUp(camera, c.reference, 0.f);
        EXPECT_EQ(aspect.referenceScreenSize(), c.reference);
        EXPECT_NEAR(camera.fieldOfView, c.fieldOfView, 1e-4f);
    }
}

TEST_F(CameraAspectSetterCompTest, BringsACameraAndKeepsAnExistingOne) {
    auto& bare = AddToNewObject<CameraAspectSetterComp>();
    EXPECT_EQ(bare.GetComponents<Engine::Camera>().size(), 1u);

    // Here the camera exists before the component that requires one, so the requirement must be
    // met by the existing camera and not by a second.
    auto& object = Engine::SceneObject::Create("WithCamera");
    object.AddComponent<Engine::Camera>();
    object.AddComponent<CameraAspectSetterComp>();
    EXPECT_EQ(object.GetComponents<Engine::Camera>().size(), 1u);
}

} // namespace
} // namespace Vantor
