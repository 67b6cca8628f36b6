/*
 * Drives the voxel demo scene with pushed mouse and text events, then checks the widgets' state
 * and the pixels drawn for it. One test types a model name into the field, the other picks a model
 * from the list. The click points and regions are fixed window pixels, so they hold only for the
 * panel layout described at the fixture.
 */
#include "engine/core/Objects.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "tests/window/WindowRenderTest.hpp"
#include "voxel/Demo/Scripts/UIControl.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxFileDataProvider.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

namespace Engine::Testing {
namespace {

// The voxel sandbox in the 540 x 960 window: its panel is laid out for 1080 x 1920, so half its units are pixels.
// The model field spans (20, 60) to (230, 90) from the top-left, the model list (340, 20) to (520, 50).
class SandboxWindowTest : public WindowRenderTest {
protected:
    // A skip in the base SetUp returns from that function only, so this one still runs on; without
    // the window check it would load the scene with nothing to draw into.
    void SetUp() override {
        WindowRenderTest::SetUp();
        if (!window) return;
        runtime().SetBuildList({"VoxelDemo"});
        runtime().LoadScene(0);
        StepFrames(5);
    }
    // Looks the component up on each call, so no reference is kept across a change of model. The
    // scene must hold an object named Model with this component, as neither lookup is checked for
    // null.
    Krumbel::VoxFileDataProvider& Provider() {
        return *runtime().Find("Model")->GetComponent<Krumbel::VoxFileDataProvider>();
    }
    // The tolerance is the sum over three channels: (225, 225, 225) is just near enough to white,
    // at 3 x 30 = 90.
    static int Bright(const Picture& p, int x0, int y0, int x1, int y1) {
        return p.Count(x0, y0, x1, y1, 255, 255, 255, 90);
    }

    // As a member it is in force before SetUp loads the scene and until after TearDown.
    JobExecutorScope inlineJobs{ExecutorKind::Inline};
};

TEST_F(SandboxWindowTest, TextTypedIntoTheModelFieldAppearsInIt) {
    auto* field = FindObjectOfType<InputField>();
    ASSERT_NE(field, nullptr);
    // Typed before any click, so it has to be lost; otherwise it would stand before the text
    // checked later.
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "no field has the focus";
    const Picture before = Shoot();
    Click(125, 75);
    ASSERT_TRUE(field->isFocused());
    Step(); // the window's text entry turns on with the next frame's events
    Type("demo/");
    Compose("fig");
    EXPECT_EQ(field->compositionString(), "fig");
    EXPECT_EQ(field->text(), "demo/") << "a composition is shown, not typed";
    Type("figure");
    EXPECT_EQ(field->text(), "demo/figure");
    EXPECT_EQ(field->compositionString(), "") << "committing ends the composition";
    const Picture typed = Shoot();
    ASSERT_FALSE(typed.pixels.empty());
    EXPECT_LT(Bright(before, 24, 62, 228, 88), 20) << "only the faint hint before";
    EXPECT_GT(Bright(typed, 24, 62, 228, 88), 150) << "the typed name is written in the field";
    EXPECT_GT(typed.Changed(before, 24, 62, 228, 88), 200);
    EXPECT_EQ(Provider().modelPath, "demo/arch") << "typing alone loads nothing";
}

TEST_F(SandboxWindowTest, TheModelListOpensOnAClickAndASecondClickChangesTheModel) {
    auto* control = FindObjectOfType<Krumbel::UIControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->voxInput->options.size(), 3u);
    EXPECT_EQ(control->voxInput->captionText->text, Provider().modelPath) << "the list names the model drawn";
    auto* model = runtime().Find("Model")->GetComponent<Krumbel::DynamicVoxelObj>();
    const int arch = model->ActiveVoxelCount();
    // The list's last two rows are the list's colour, over the dark sky below the mode list.
    auto listPixels = [](const Picture& p) { return p.Count(345, 95, 515, 138, 77, 82, 97, 30); };

    const Picture closed = Shoot();
    Click(430, 35);
    ASSERT_TRUE(control->voxInput->isExpanded());
    const Picture open = Shoot();
    ASSERT_FALSE(open.pixels.empty());
    EXPECT_LT(listPixels(closed), 100);
    // The region holds 170 x 43 = 7310 pixels, so 4500 leaves room for the names written over the
    // list's colour.
    EXPECT_GT(listPixels(open), 4500) << "the rows are drawn below the dropdown";
    EXPECT_GT(Bright(open, 345, 110, 515, 140), 50) << "the third row's name is written";

    // Row 125 lies in the third row, whose name was looked for between rows 110 and 140; its index
    // is 2.
    Click(430, 125);
    StepFrames(10);
    EXPECT_FALSE(control->voxInput->isExpanded());
    EXPECT_EQ(control->voxInput->value(), 2);
    EXPECT_EQ(control->voxInput->captionText->text, "demo/tower");
    EXPECT_EQ(Provider().modelPath, "demo/tower");
    // Fetched again so that the count does not depend on the earlier pointer outliving the change
    // of model.
    model = runtime().Find("Model")->GetComponent<Krumbel::DynamicVoxelObj>();
    EXPECT_NE(model->ActiveVoxelCount(), arch);
    const Picture chosen = Shoot();
    EXPECT_LT(listPixels(chosen), 100) << "the list is closed";
    // Starts at row 200, below the field and the list rows checked above, so that changes there
    // are not taken for a new model.
    EXPECT_GT(chosen.Changed(closed, 0, 200, chosen.width, chosen.height), 5000) << "another model is drawn";
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

} // namespace
} // namespace Engine::Testing
