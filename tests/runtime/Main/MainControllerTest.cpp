/*
 * Checks how the main controller turns the saved level into a stage, puts that stage in the scene,
 * and moves on or retries by reloading. Two tests cover the plain level arithmetic. The fixture
 * tests first launch the managers and save a level, then build a controller, since it reads the
 * level as it is enabled and has its stage within two frames. The last test runs its own runtime
 * over a temporary assets folder to see what an empty stage list does.
 */
#include "Scripts/Runtime/Main/MainController.hpp"
#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "Scripts/Runtime/Main/Data/DataMainGame.hpp"
#include "Scripts/Runtime/Main/MainStage.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

#include "tests/runtime/support/SceneDocument.hpp"
#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace Vantor::Main {
namespace {

TEST(MainControllerLevelTableTest, LevelsCycleThroughTheStageEntries) {
    struct Case {
        int level, stages, stage;
    };
    // Levels and stages both count from 1, so the stage is (level - 1) % stages + 1. Level 100 of
    // 7 gives 99 % 7 + 1 = 2, and level 6 of 5 gives 5 % 5 + 1 = 1.
    for (const Case c : {Case{1, 3, 1}, Case{3, 3, 3}, Case{4, 3, 1}, Case{6, 5, 1}, Case{7, 5, 2}, Case{100, 3, 1},
                         Case{100, 7, 2}, Case{5, 1, 1}})
        EXPECT_EQ(MainController::StageNoOf(c.level, c.stages), c.stage) << c.level << " of " << c.stages;
}

TEST(MainControllerLevelTableTest, AfterTheLastLevelComesTheFirst) {
    // Level 100 is the last one and leads back to 1, not to 101.
    for (auto [level, next] : {std::pair{1, 2}, {99, 100}, {100, 1}})
        EXPECT_EQ(MainController::NextLevelNo(level), next);
}

class MainControllerTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // The managers as launch leaves them, with this level saved.
    void LaunchWithLevel(int level) {
        // Tests call this in a loop, so the launch runs only while there is no SaveManager yet;
        // later calls just save the level.
        if (!Manager::SaveManager::instance()) {
            GameLaunch::RunBeforeFirstScene();
            Step();
        }
        Manager::SaveManager::instance()->playLevelNo(level);
    }
    // Counts the stages in the scene, which shows whether a second one was placed beside the
    // first.
    static int StageCount() { return static_cast<int>(FindObjectsOfType<MainStage>().size()); }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        return Engine::FindObjectsOfType<T>();
    }
};

TEST_F(MainControllerTest, PlacesTheStageOfTheSavedLevelAtTheOrigin) {
    const int stageCount = static_cast<int>(DataMainGame::GetData()->stageDatas().size());
    ASSERT_GE(stageCount, 5);
    // The last level lies past the end of the list and wraps: with n stages, level n + 2 gives (n
    // + 1) % n + 1 = 2.
    for (const int level : {1, 3, stageCount + 2}) {
        LaunchWithLevel(level);
        Testing::BuildDocument(runtime(), log(),
                               R"([{"name": "Controller", "components": [{"type": "MainController"}]}])");
        MainController* controller = MainController::instance();
        ASSERT_NE(controller, nullptr);
        // Known during the enable step, before anything of the scene starts.
        EXPECT_EQ(controller->levelNo(), level);
        EXPECT_EQ(controller->maxStageNo(), stageCount);
        EXPECT_EQ(controller->stageNo(), MainController::StageNoOf(level, stageCount));
        StepFrames(2);
        ASSERT_NE(controller->stage(), nullptr);
        const Engine::SceneObject& placed = controller->stage()->sceneObject();
        // Stage numbers start at 1 and the list at 0, hence the - 1. The suffix shows that the
        // stage is a copy of the template and not the template itself.
        EXPECT_EQ(placed.name(), DataMainGame::GetData()
                                         ->stageDatas()[static_cast<std::size_t>(controller->stageNo() - 1)]
                                         .stageTemplate()
                                         ->name() +
                                     "(Clone)");
        EXPECT_EQ(placed.transform().position(), Engine::Vector3::zero);
        EXPECT_EQ(StageCount(), 1);
        // Both objects must go before the next round. A stage left behind would count as one
        // already in the scene and be used in place of the next level's template.
        Engine::DestroyImmediate(controller->sceneObject());
        Engine::DestroyImmediate(const_cast<Engine::SceneObject&>(placed));
    }
}

TEST_F(MainControllerTest, AStageAlreadyInTheSceneIsRunInsteadOfATemplate) {
    LaunchWithLevel(2);
    Testing::BuildDocument(runtime(), log(), R"([{"name": "Authored", "position": [1, 2, 3],
                                                 "components": [{"type": "MainStage"}]},
                                                {"name": "Controller", "components": [{"type": "MainController"}]}])");
    StepFrames(2);
    MainController* controller = MainController::instance();
    ASSERT_NE(controller->stage(), nullptr);
    EXPECT_EQ(controller->stage()->sceneObject().name(), "Authored");
    // An authored stage keeps its own position; only one made from a template is expected at the
    // origin.
    EXPECT_EQ(controller->stage()->transform().position(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(controller->stageNo(), 2);
    EXPECT_EQ(StageCount(), 1);
}

TEST_F(MainControllerTest, NextSavesTheFollowingLevelAndReloadsTheScene) {
    for (auto [level, next] : {std::pair{1, 2}, {100, 1}}) {
        LaunchWithLevel(level);
        // Next and Retry reload the active scene, so a named scene is loaded first and its name
        // can be checked after the reload.
        runtime().LoadScene("Main");
        Step();
        Testing::BuildDocument(runtime(), log(),
                               R"([{"name": "Controller", "components": [{"type": "MainController"}]}])");
        MainController* controller = MainController::instance();
        // The Ref turns false once its object is destroyed, which makes the reload visible. The
        // raw controller pointer must not be used after the Step below.
        const Engine::Ref<MainController> before(controller);
        controller->Next();
        // The level is saved and updated within the call, before the reload, so the controller of
        // the reloaded scene can read the new one.
        EXPECT_EQ(Manager::SaveManager::instance()->playLevelNo(), next);
        EXPECT_EQ(controller->levelNo(), next);
        EXPECT_TRUE(before) << "the reload takes effect at the next frame";
        Step();
        EXPECT_FALSE(before) << "the scene was reloaded";
        EXPECT_EQ(runtime().GetActiveScene().name(), "Main");
    }
}

TEST_F(MainControllerTest, RetryReloadsWithTheSameLevel) {
    LaunchWithLevel(7);
    runtime().LoadScene("Main");
    Step();
    Testing::BuildDocument(runtime(), log(), R"([{"name": "Controller", "components": [{"type": "MainController"}]}])");
    const Engine::Ref<MainController> before(MainController::instance());
    before->Retry();
    Step();
    EXPECT_FALSE(before);
    // Unlike Next, Retry leaves the saved level alone, so 7 stays 7.
    EXPECT_EQ(Manager::SaveManager::instance()->playLevelNo(), 7);
}

// A runtime over an assets folder whose stage list is empty.
TEST(MainControllerEmptyListTest, AnEmptyStageListIsOneErrorAndNoLevel) {
    Engine::Log::SetStderrEnabled(false);
    Engine::LogCapture log;
    Engine::Testing::ScopedTempFolder assets("assets");
    Engine::Testing::ScopedTempFolder data("data");
    std::filesystem::create_directories(assets.path() / "Resources/Data");
    std::ofstream(assets.path() / "Resources/Data/DataMainGame.json")
        << R"({"type": "DataMainGame", "fields": {"_stageDatas": []}})";
    std::filesystem::copy_file(std::filesystem::path(VANTOR_ASSETS_DIR) / "Resources/ManagerSetter.json",
                               assets.path() / "Resources/ManagerSetter.json");
    {
        // The inner block destroys the runtime while both temporary folders still exist, and
        // before the errors are counted.
        Engine::RuntimeOptions options;
        options.assetsRoot = assets.path();
        options.dataFolder = data.path();
        Engine::Runtime runtime(options);
        runtime.CreateScene("Level");
        GameLaunch::RunBeforeFirstScene();
        runtime.Step();
        Testing::BuildDocument(runtime, log, R"([{"name": "Controller", "components": [{"type": "MainController"}]}])");
        // Several frames are stepped so that an error repeated on each frame would push the count
        // below past 1.
        runtime.StepFrames(5);
        EXPECT_EQ(MainController::instance()->maxStageNo(), 0);
        EXPECT_EQ(MainController::instance()->stage(), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "stage list"), 1);
    Engine::Log::SetStderrEnabled(true);
}

} // namespace
} // namespace Vantor::Main
