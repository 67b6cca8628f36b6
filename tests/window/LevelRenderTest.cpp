/*
 * Loads scene 0 in a real window after the game's own launch step, then judges screenshots by the
 * colour of their pixels. One test drags a scripted finger, waits for the destruction to stop and
 * compares pictures from before and after; the other sets the progress bar to three values and
 * measures how much of it is green. Both wait with StepUntil first, because the panel and the
 * player controller are reached through lookups that can still be null.
 */
#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Main/UI/MainUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUIManager.hpp"
#include "app/ScriptedFinger.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Objects.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenProjection.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "tests/window/WindowRenderTest.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Vantor::Main {
namespace {

using Engine::Testing::Picture;

using LevelRenderTest = Engine::Testing::WindowRenderTest;

TEST_F(LevelRenderTest, TheFirstLevelIsDrawnAndADropVisiblyCarvesIt) {
    GameLaunch::RunBeforeFirstScene();
    runtime().LoadScene(0);
    ASSERT_TRUE(StepUntil(
        [] {
            const MainUI* panel = MainUIManager::GetUI<MainUI>();
            return panel && panel->textLevel() && panel->textLevel()->text == "LEVEL 1";
        },
        180));
    ASSERT_TRUE(StepUntil(
        [] {
            const PlayerController* controller = PlayerController::instance();
            return controller && controller->isInitialized && !controller->isDropping;
        },
        180));
    StepFrames(30);
    const Picture before = Shoot();
    ASSERT_FALSE(before.pixels.empty());
    // Covers the top tenth and the middle half of the picture, rows 0 to 95 and columns 135 to 404
    // at 540 x 960. Only the red channel is tested, so any bright red value counts as lettering.
    int textPixels = 0;
    for (int y = 0; y < before.height / 10; ++y)
        for (int x = before.width / 4; x < before.width * 3 / 4; ++x)
            textPixels += before.At(x, y)[0] > 230 ? 1 : 0;
    EXPECT_GT(textPixels, 100) << "the level title is written across the top";

    auto* object = Engine::FindObjectOfType<Krumbel::DynamicVoxelObj>();
    ASSERT_NE(object, nullptr);
    const int startCount = object->startVoxelCount;
    const float x = window->width() * 0.5f, y = window->height() * 0.55f;
    Host::ScriptedFinger(runtime()).Drag({x, y}, {x, y}, 4);
    ASSERT_TRUE(StepUntil([] { return PlayerController::instance()->isStopTheDestruction; }, 60 * 30));
    StepFrames(30);
    const Picture after = Shoot();
    ASSERT_FALSE(after.pixels.empty());
    EXPECT_LT(object->currentVoxelCount, startCount);

    // At a height of 960 the band is rows 384 to 719, which leaves out the title. The drag at 0.55
    // of the height falls inside it whichever edge it is measured from: row 528 or row 432.
    const int changed = after.Changed(before, 0, after.height * 2 / 5, after.width, after.height * 3 / 4);
    EXPECT_GT(changed, 500) << "the carved object looks different where it was hit";
}

TEST_F(LevelRenderTest, TheProgressBarIsDrawnAsFarAsItsValue) {
    GameLaunch::RunBeforeFirstScene();
    runtime().LoadScene(0);
    ASSERT_TRUE(StepUntil(
        [] {
            const MainUI* panel = MainUIManager::GetUI<MainUI>();
            return panel && panel->stageProgressBar() && PlayerController::instance();
        },
        180));
    MainUI& panel = *MainUIManager::GetUI<MainUI>();
    Engine::Slider& bar = *panel.stageProgressBar();
    auto* rect = dynamic_cast<Engine::RectTransform*>(&bar.transform());
    ASSERT_NE(rect, nullptr);
    const Engine::Camera* camera = bar.sceneObject().GetComponentInParent<Engine::Canvas>()->rootCanvas().eventCamera();
    const auto corners = rect->GetWorldCorners();
    // Screen y grows upwards while picture rows are counted from the top, so the loop below flips
    // it: a middle height of 900 in a 960-pixel picture becomes row 959 - 900 = 59.
    const Engine::Vector3 low = Engine::ScreenProjection::WorldToScreen(camera, corners[0]);
    const Engine::Vector3 high = Engine::ScreenProjection::WorldToScreen(camera, corners[2]);
    // Rounds inwards so that every counted column lies within the bar: edges at 100.4 and 439.7
    // give columns 101 to 438.
    const int left = static_cast<int>(std::ceil(low.x)), right = static_cast<int>(std::floor(high.x));
    // Keeps the division below away from zero and makes the tolerance of 0.03 worth at least three
    // columns.
    ASSERT_GT(right - left, 100);
    for (float value : {0.f, 0.5f, 1.f}) {
        SCOPED_TRACE(value);
        panel.StageProgress(value);
        StepFrames(1);
        const Picture picture = Shoot();
        ASSERT_FALSE(picture.pixels.empty());
        // Along the bar's middle row: the fill is green, the rest of the track is not.
        const int row = picture.height - 1 - static_cast<int>((low.y + high.y) * 0.5f);
        int green = 0;
        for (int x = left; x < right; ++x) {
            const unsigned char* p = picture.At(x, row);
            // Green has to lead both other channels by more than 60, so white and grey do not
            // count: (90, 200, 80) does, (200, 200, 200) does not.
            green += (p[1] > p[0] + 60 && p[1] > p[2] + 60) ? 1 : 0;
        }
        // For a bar 400 columns wide, a value of 0.5 accepts about 188 to 212 green columns.
        EXPECT_NEAR(static_cast<float>(green) / static_cast<float>(right - left), value, 0.03f);
    }
}

} // namespace
} // namespace Vantor::Main
