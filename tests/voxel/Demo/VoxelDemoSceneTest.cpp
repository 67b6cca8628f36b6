/*
 * Loads the complete demo scene without a window and works it through mouse, text and dropdown
 * input, as a user would. SetUp loads the scene and steps ten frames, so each test begins with a
 * built model and filled panels. The tests then act, step more frames for the work to finish, and
 * compare voxel counts, model paths and the log with the state before.
 */
#include "voxel/Demo/Scripts/ClickToDestroy.hpp"
#include "voxel/Demo/Scripts/UIControl.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxFileDataProvider.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Objects.hpp"
#include "engine/input/Input.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::LogLevel;

// The sandbox scene as the window shows it, run headless.
class VoxelDemoSceneTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};

    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        // The build list has one entry, so index 0 below is the demo scene.
        runtime().SetBuildList({"VoxelDemo"});
        runtime().LoadScene(0);
        StepFrames(10);
    }
    // Looks the model up by name on each call, so after a scene reload it returns the new object
    // and not a stale reference.
    Krumbel::DynamicVoxelObj& Model() {
        Engine::SceneObject* model = runtime().Find("Model");
        EXPECT_NE(model, nullptr);
        return *model->GetComponent<Krumbel::DynamicVoxelObj>();
    }
};

TEST_F(VoxelDemoSceneTest, LoadsItsModelAndPanelsWithoutComplaint) {
    // Reports each entry above Info with its own text, so a failure shows what the scene
    // complained about.
    for (const auto& entry : log().entries())
        if (entry.level != LogLevel::Info) ADD_FAILURE() << entry.message;
    Krumbel::DynamicVoxelObj& model = Model();
    ASSERT_TRUE(model.isValidObject);
    EXPECT_GT(model.ActiveVoxelCount(), 1000);
    ASSERT_NE(model.targetFilter->sharedMesh, nullptr);
    EXPECT_GT(model.targetFilter->sharedMesh->vertexCount(), 0);
    auto* control = Engine::FindObjectOfType<Krumbel::UIControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->voxInput->options.size(), 3u);
}

TEST_F(VoxelDemoSceneTest, AClickOnTheModelCarvesIt) {
    Krumbel::DynamicVoxelObj& model = Model();
    const int before = model.ActiveVoxelCount();
    // The arch's left pillar.
    Engine::Input::FeedMousePosition({Engine::Screen::width() * 0.2f, Engine::Screen::height() * 0.45f});
    // The press lasts one frame; the frames after the release leave time for the carving and the
    // rebuild to finish.
    Engine::Input::FeedMouseButton(0, true);
    Step();
    Engine::Input::FeedMouseButton(0, false);
    StepFrames(30);
    EXPECT_LT(model.ActiveVoxelCount(), before);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(VoxelDemoSceneTest, ChoosingAnotherModelRebuildsTheObject) {
    auto* control = Engine::FindObjectOfType<Krumbel::UIControl>();
    ASSERT_NE(control, nullptr);
    const int arch = Model().ActiveVoxelCount();
    // The two changes come without a frame between them. The end state has to reflect both: the
    // second model with the settings at index 2.
    control->destInput->value(2);
    control->voxInput->value(1);
    StepFrames(10);
    Krumbel::DynamicVoxelObj& model = Model();
    EXPECT_EQ(control->targetProvider->modelPath, "demo/figure");
    ASSERT_NE(model.voxelData, nullptr);
    EXPECT_NE(model.ActiveVoxelCount(), arch);
    EXPECT_EQ(model.dynamicSettings, control->dynSettings[2]);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(VoxelDemoSceneTest, AModelNameTypedIntoTheFieldLoadsWithTheLoadButton) {
    // The headless screen matches the panel's reference size, so panel units are pixels from the top-left.
    auto click = [&](float x, float yFromTop) {
        // Mouse positions count y from the bottom edge while the panel counts from the top, so a y
        // of 150 from the top becomes height - 150.
        Engine::Input::FeedMousePosition({x, Engine::Screen::height() - yFromTop});
        Engine::Input::FeedMouseButton(0, true);
        Step();
        Engine::Input::FeedMouseButton(0, false);
        Step();
    };
    const int arch = Model().ActiveVoxelCount();
    // The first click puts the focus into the text field, and the Step after FeedText delivers the
    // text before the second click presses the load button.
    click(250, 150);
    Engine::Input::FeedText("demo/figure");
    Step();
    click(560, 150);
    StepFrames(10);
    auto* field = Engine::FindObjectOfType<Engine::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "demo/figure");
    EXPECT_FALSE(field->isFocused()) << "the press on the button ended the edit";
    // Reads the path from the provider as well as the field's text, since the field could show the
    // name without a load having happened.
    auto* provider = runtime().Find("Model")->GetComponent<Krumbel::VoxFileDataProvider>();
    EXPECT_EQ(provider->modelPath, "demo/figure");
    ASSERT_NE(Model().voxelData, nullptr);
    EXPECT_NE(Model().ActiveVoxelCount(), arch);
    EXPECT_EQ(log().Count(LogLevel::Warning) + log().Count(LogLevel::Error), 0);
}

TEST_F(VoxelDemoSceneTest, ResetReloadsTheScene) {
    // Kept only for comparing addresses. The reload destroys this object, so the pointer must not
    // be followed afterwards.
    const Engine::SceneObject* before = runtime().Find("Model");
    Engine::FindObjectOfType<Krumbel::UIControl>()->ResetB();
    StepFrames(10);
    const Engine::SceneObject* after = runtime().Find("Model");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_GT(Model().ActiveVoxelCount(), 1000);
}

} // namespace
