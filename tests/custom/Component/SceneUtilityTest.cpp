/*
 * Checks small scene helpers: scrolling and tiling of a mesh texture, snapshots of transforms, and
 * setting an object's tag and layer. The texture helpers write to a renderer's own material
 * instance under a named property, the scroller once a frame and the tiler once per call. Their
 * component versions, like the tag and layer setter, do their work in the start step, so those
 * tests build objects from a scene document, step the runtime and then read the result. The
 * snapshots copy values at construction and do not follow later changes.
 */
#include "Scripts/Custom/Component/MeshTextureOffsetUpdaterComp.hpp"
#include "Scripts/Custom/Component/MeshTextureScaleSetterComp.hpp"
#include "Scripts/Custom/Component/SettingTagLayerComp.hpp"
#include "Scripts/Custom/Utility/MeshTextureOffsetUpdaterUtility.hpp"
#include "Scripts/Custom/Utility/MeshTextureScaleSetterUtility.hpp"
#include "Scripts/Custom/Utility/RectLayoutDataUtility.hpp"
#include "Scripts/Custom/Utility/TransformDataUtility.hpp"
#include "tests/custom/SceneDocument.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace Vantor::Testing {
namespace {

// ScaleComponentTilesAtStartWithItsDefaults leaves the property name unset and reads this one, so
// it must stay equal to that component's default.
constexpr const char* Property = "_BaseMap";

void ExpectNear(const Engine::Vector2& actual, const Engine::Vector2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class SceneUtilityTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Each call makes a new object and a new shared material, and the member refers to the latest
    // one. Asking the renderer for material() gives an instance of its own, so tests can check
    // that the shared one is left alone.
    Engine::MeshRenderer& Renderer(const Engine::Vector3& scale = Engine::Vector3::one) {
        auto& object = Engine::SceneObject::Create("plane");
        object.transform().localScale(scale);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        shared = std::make_shared<Engine::Material>();
        renderer.sharedMaterial(shared);
        return renderer;
    }
    std::shared_ptr<Engine::Material> shared;
};

TEST_F(SceneUtilityTest, ScrollStepsPerFrameSoSpeedFollowsTheFrameRate) {
    // The step is added per frame and not scaled by time: 60 frames of 0.25 add 15, while 30
    // frames add 7.5 in the same second. The offset starts at (1, -1), so the results are (16, 14)
    // and (8.5, 6.5), which also shows that scrolling continues from the present offset.
    for (auto [fps, perSecond] : {std::pair{60, 15.f}, {30, 7.5f}}) {
        auto& renderer = Renderer();
        renderer.material()->SetTextureOffset(Property, {1.f, -1.f});
        MeshTextureOffsetUpdaterUtility scroller(&renderer, Property);
        scroller.RegistUpdate({0.25f, 0.25f});
        for (int frame = 0; frame < fps; ++frame)
            runtime().Step(1.f / static_cast<float>(fps));
        ExpectNear(renderer.material()->GetTextureOffset(Property), {1.f + perSecond, -1.f + perSecond}, "offset");
        EXPECT_EQ(shared->GetTextureOffset(Property), Engine::Vector2(0.f, 0.f)) << "the shared material is untouched";
        // Ends the frame updates before the scroller goes out of scope and the next round begins.
        scroller.Dispose();
    }
}

TEST_F(SceneUtilityTest, SecondRegistReplacesTheScrollAndTakesItsStep) {
    auto& renderer = Renderer();
    MeshTextureOffsetUpdaterUtility scroller(&renderer, Property);
    scroller.RegistUpdate({1.f, 0.f});
    StepFrames(2);
    scroller.RegistUpdate({0.f, 2.f});
    EXPECT_EQ(scroller.textureOffsetValue, Engine::Vector2(0.f, 2.f));
    StepFrames(3);
    // Two frames of (1, 0) give (2, 0), then three of (0, 2) add (0, 6). If the first scroll were
    // still running, x would reach 5.
    ExpectNear(renderer.material()->GetTextureOffset(Property), {2.f, 6.f}, "one scroll, with the second step");
    scroller.Dispose();
    StepFrames(3);
    ExpectNear(renderer.material()->GetTextureOffset(Property), {2.f, 6.f}, "stopped");
}

TEST_F(SceneUtilityTest, ScrollEndsWithTheRendererObjectAndNeedsARenderer) {
    auto& renderer = Renderer();
    // Holding the instance keeps the material alive, so its offset can be read after the renderer
    // is gone.
    const std::shared_ptr<Engine::Material> instance = renderer.material();
    MeshTextureOffsetUpdaterUtility scroller(&renderer, Property);
    scroller.RegistUpdate({1.f, 1.f});
    // The destruction happens at the end of the next frame, so that frame still scrolls by (1, 1)
    // and the two after it do not.
    Engine::Destroy(renderer.sceneObject());
    StepFrames(3);
    ExpectNear(instance->GetTextureOffset(Property), {1.f, 1.f}, "only the frame of the destroy scrolled");
    // A null renderer is accepted by the constructor; the error comes with RegistUpdate, the first
    // call that needs it.
    MeshTextureOffsetUpdaterUtility empty(nullptr, Property);
    EXPECT_THROW(empty.RegistUpdate({1.f, 1.f}), Engine::NullReferenceError);
}

TEST_F(SceneUtilityTest, OffsetComponentScrollsFromItsStartStep) {
    auto roots = BuildSceneObjects(R"([{"name": "belt", "id": "belt", "components": [
        {"type": "MeshRenderer"},
        {"type": "MeshTextureOffsetUpdaterComp", "fields": {"_meshRenderer": {"ref": "belt", "component": "MeshRenderer"},
                                                            "_textureOffsetValue": [0.5, 0], "_texturePropertyName": "_MainTex"}}]}])");
    auto* comp = roots[0]->GetComponent<MeshTextureOffsetUpdaterComp>();
    // No frame has run yet, so the start step has not created a scroll and Dispose has nothing to
    // work on.
    EXPECT_THROW(comp->Dispose(), Engine::NullReferenceError) << "nothing to stop before a scroll";
    StepFrames(4);
    auto* renderer = comp->GetMeshRenderer();
    ASSERT_NE(renderer, nullptr);
    // The scroll begins in the first frame and already moves in it: 4 * 0.5 = 2.
    ExpectNear(renderer->material()->mainTextureOffset(), {2.f, 0.f}, "four frames from the start step");
    comp->RegistUpdate();
    StepFrames(1);
    ExpectNear(renderer->material()->mainTextureOffset(), {2.5f, 0.f}, "both scrolls write the same running offset");
    comp->Dispose();
    StepFrames(1);
    ExpectNear(renderer->material()->mainTextureOffset(), {3.f, 0.f}, "the first scroll was not stopped");
}

// One tiling check. The expected tiling on each texture axis is the world size along the matching
// plane axis times the value per unit.
struct TilingCase {
    const char* label;
    Engine::Vector3 scale;
    Engine::Vector2 value;
    Coord::Dimension2D dimension;
    Engine::Vector2 expected;
};

TEST_F(SceneUtilityTest, TilingFollowsTheWorldSize) {
    // The material starts at (3, 5), so an untouched axis is easy to see. The wall gives 4 * 0.5 =
    // 2 and 12 * 0.25 = 3. A value of zero or below keeps the old tiling on that axis: (0, 0.5)
    // gives 3 and 8 * 0.5 = 4. A plane outside the enum changes neither axis.
    const TilingCase cases[] = {
        {"ground plane", {8.f, 1.f, 8.f}, {0.25f, 0.25f}, Coord::Dimension2D::XZ, {2.f, 2.f}},
        {"wall", {4.f, 12.f, 1.f}, {0.5f, 0.25f}, Coord::Dimension2D::XY, {2.f, 3.f}},
        {"x kept", {8.f, 1.f, 8.f}, {0.f, 0.5f}, Coord::Dimension2D::XZ, {3.f, 4.f}},
        {"y kept", {8.f, 1.f, 8.f}, {0.5f, -1.f}, Coord::Dimension2D::XZ, {4.f, 5.f}},
        {"unknown plane", {8.f, 1.f, 8.f}, {1.f, 1.f}, static_cast<Coord::Dimension2D>(5), {3.f, 5.f}},
    };
    for (const TilingCase& c : cases) {
        auto& renderer = Renderer(c.scale);
        renderer.material()->SetTextureScale(Property, {3.f, 5.f});
        MeshTextureScaleSetterUtility tiler(&renderer, Property);
        tiler.SetTextureScale(c.value, c.dimension);
        ExpectNear(renderer.material()->GetTextureScale(Property), c.expected, c.label);
        // The value is remembered as given, even when an axis or the whole plane was skipped.
        EXPECT_EQ(tiler.textureScaleValue(), c.value) << c.label;
    }
}

TEST_F(SceneUtilityTest, TilingUsesTheScaleInheritedFromParents) {
    auto& renderer = Renderer({2.f, 1.f, 2.f});
    auto& parent = Engine::SceneObject::Create("parent");
    parent.transform().localScale({3.f, 1.f, 0.5f});
    // Passing false keeps the local scale as it is, so the world scale becomes the product with
    // the parent's: 2 * 3 = 6 in x and 2 * 0.5 = 1 in z. Keeping the world pose would cancel the
    // parent's scale and hide the effect.
    renderer.transform().SetParent(&parent.transform(), false);
    MeshTextureScaleSetterUtility(&renderer, Property).SetTextureScale({1.f, 1.f}, Coord::Dimension2D::XZ);
    ExpectNear(renderer.material()->GetTextureScale(Property), {6.f, 1.f}, "lossy scale");
}

TEST_F(SceneUtilityTest, ScaleComponentTilesAtStartWithItsDefaults) {
    auto roots = BuildSceneObjects(R"([{"name": "floor", "id": "floor", "scale": [8, 1, 8], "components": [
        {"type": "MeshRenderer"},
        {"type": "MeshTextureScaleSetterComp", "fields": {"_meshRenderer": {"ref": "floor", "component": "MeshRenderer"}}}]}])");
    auto* comp = roots[0]->GetComponent<MeshTextureScaleSetterComp>();
    Step();
    // The floor measures 8 by 8 on the XZ plane, and 8 * 0.25 = 2 on both axes.
    ExpectNear(comp->GetMeshRenderer()->material()->GetTextureScale(Property), {2.f, 2.f}, "XZ at 0.25 per unit");
    comp->SetTextureScale({1.f, 0.5f}, Coord::Dimension2D::XY);
    // On the XY plane the floor is 8 wide and 1 high, so the values (1, 0.5) give 8 and 0.5.
    ExpectNear(comp->GetMeshRenderer()->material()->GetTextureScale(Property), {8.f, 0.5f}, "by hand");
    EXPECT_EQ(comp->GetTextureScaleValue(), Engine::Vector2(0.25f, 0.25f)) << "the serialised value stays";
}

TEST_F(SceneUtilityTest, AMissingMaterialAssetIsAWarningAndASkippedStep) {
    auto roots = BuildSceneObjects(R"([{"name": "floor", "id": "floor", "components": [
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": "Materials/Missing"}]}},
        {"type": "MeshTextureScaleSetterComp", "fields": {"_meshRenderer": {"ref": "floor", "component": "MeshRenderer"}}},
        {"type": "MeshTextureOffsetUpdaterComp", "fields": {"_meshRenderer": {"ref": "floor", "component": "MeshRenderer"},
                                                            "_textureOffsetValue": [0.5, 0]}}]}])");
    // Two frames but one warning for each component: the missing material is reported at the start
    // step and not again in every frame.
    StepFrames(2);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "'floor' has no material; its texture is not tiled"), 1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "'floor' has no material; its texture does not scroll"), 1);
    EXPECT_EQ(roots[0]->GetComponent<Engine::MeshRenderer>()->material(), nullptr);
}

TEST_F(SceneUtilityTest, TransformSnapshotKeepsThePoseOfItsMoment) {
    // The moved and turned parent makes the child's world pose differ from its local one, so a
    // snapshot that mixed up the two would fail.
    auto& parent = Engine::SceneObject::Create("parent");
    parent.transform().position({10.f, 0.f, 0.f});
    parent.transform().localEulerAngles({0.f, 90.f, 0.f});
    auto& child = Engine::SceneObject::Create("child");
    child.transform().SetParent(&parent.transform(), false);
    child.transform().localPosition({1.f, 2.f, 3.f});
    child.transform().localEulerAngles({0.f, 0.f, 30.f});
    child.transform().localScale({2.f, 2.f, 2.f});
    const TransformDataUtility snapshot(child.transform());
    const Engine::Vector3 world = child.transform().position();
    const Engine::Vector3 worldAngles = child.transform().eulerAngles();
    // These changes come after the snapshot; its values must still be those of the earlier pose.
    child.transform().localPosition({0.f, 0.f, 0.f});
    child.transform().localScale({1.f, 1.f, 1.f});
    EXPECT_EQ(snapshot.position(), world);
    EXPECT_EQ(snapshot.localPosition(), Engine::Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(snapshot.eulerAngles(), worldAngles);
    EXPECT_NEAR(snapshot.localEulerAngles().z, 30.f, 1e-3f);
    EXPECT_EQ(snapshot.localScale(), Engine::Vector3(2.f, 2.f, 2.f));
}

TEST_F(SceneUtilityTest, RectSnapshotDropsTheDepth) {
    auto& rect = Engine::SceneObject::Create("panel").AddComponent<Engine::RectTransform>();
    rect.anchoredPosition3D({10.f, 20.f, 5.f});
    rect.sizeDelta({300.f, 40.f});
    rect.localScale({0.5f, 0.5f, 1.f});
    rect.localEulerAngles({0.f, 0.f, 45.f});
    const RectLayoutDataUtility snapshot(rect);
    rect.sizeDelta({1.f, 1.f});
    // The snapshot keeps the position as two numbers in spite of the name: the depth of 5 is lost,
    // and x and y stay.
    EXPECT_EQ(snapshot.anchoredPosition3D(), Engine::Vector2(10.f, 20.f));
    EXPECT_EQ(snapshot.sizeDelta(), Engine::Vector2(300.f, 40.f));
    EXPECT_EQ(snapshot.localScale(), Engine::Vector3(0.5f, 0.5f, 1.f));
    EXPECT_NEAR(snapshot.localEulerAngles().z, 45.f, 1e-3f);
}

struct TagLayerCase {
    bool setTag;
    bool setLayer;
    const char* expectedTag;
    int expectedLayer;
};

TEST_F(SceneUtilityTest, TagAndLayerAreSetOnlyWhenAsked) {
    // Every combination of the two flags is tried, because each must work without the other. The
    // object starts as "Old" on layer 2, so a value that was not asked for shows up as a change.
    for (const TagLayerCase& c : {TagLayerCase{true, true, "Goal", 5}, TagLayerCase{false, true, "Old", 5},
                                  TagLayerCase{true, false, "Goal", 2}, TagLayerCase{false, false, "Old", 2}}) {
        nlohmann::json fields{
            {"_isSettingTag", c.setTag}, {"_isSettingLayer", c.setLayer}, {"_tag", "Goal"}, {"_layer", 5}};
        // json::array is written out because a plain brace list whose elements are all pairs
        // starting with a string becomes an object, while the scene document has to be a list of
        // objects.
        nlohmann::json document = nlohmann::json::array(
            {{{"name", "target"},
              {"tag", "Old"},
              {"layer", 2},
              {"components", nlohmann::json::array({{{"type", "SettingTagLayerComp"}, {"fields", fields}}})}}});
        auto* object = BuildSceneObjects(document.dump())[0];
        EXPECT_EQ(object->tag(), "Old") << "nothing before the start step";
        Step();
        EXPECT_EQ(object->tag(), c.expectedTag) << c.setTag << c.setLayer;
        EXPECT_EQ(object->layer(), c.expectedLayer) << c.setTag << c.setLayer;
    }
}

TEST_F(SceneUtilityTest, TagLayerDefaultsAndOneComponentPerObject) {
    auto& object = Engine::SceneObject::Create("target");
    object.tag("Old");
    object.layer(3);
    object.AddComponent<SettingTagLayerComp>();
    // The second add is refused with a warning and leaves one component on the object.
    object.AddComponent<SettingTagLayerComp>();
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "SettingTagLayerComp"), 1);
    StepFrames(2);
    EXPECT_EQ(object.GetComponents<SettingTagLayerComp>().size(), 1u);
    // With default settings both flags are on, so the start step overwrites "Old" and layer 3 with
    // "Untagged" and 0. Adding the component without setting it up therefore resets the object.
    EXPECT_EQ(object.tag(), "Untagged");
    EXPECT_EQ(object.layer(), 0);
}

} // namespace
} // namespace Vantor::Testing
