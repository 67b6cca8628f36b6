/*
 * Checks the start of the game from the start-up hooks through the Init scene to level one in
 * Main. Most tests call Launch and then step an exact number of frames, because the managers, the
 * scene change and the SDK's readiness each arrive on a frame of their own. Level events are read
 * back from the SDK's own list, which the level scene also writes to, so tests that send events
 * use level numbers well above 1 and filter on them. SDK delays have to be set before Launch,
 * which is what starts the SDK.
 */
#include "Scripts/Define/SceneName.hpp"
#include "Scripts/Define/SceneNo.hpp"
#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "Scripts/Runtime/Manager/GameManager.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "Scripts/Runtime/Manager/SceneManager.hpp"

#include "engine/async/CancellationTokenSource.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Objects.hpp"
#include "engine/sdk/PublisherSdk.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantor::Manager {
namespace {

class LaunchTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // What the game host does: the start-up hooks, then the first scene of the build list.
    void Launch() {
        // The hooks have to run before the scene loads: they bring in the managers, and the Init
        // scene needs the scene manager to move on.
        GameLaunch::RunBeforeFirstScene();
        runtime().LoadScene(SceneNo::Init);
    }

    static std::vector<std::string> RootNames(const Engine::Scene& scene) {
        std::vector<std::string> names;
        for (Engine::SceneObject* root : scene.GetRootSceneObjects())
            if (root->IsAlive()) names.push_back(root->name());
        return names;
    }

    static std::vector<Engine::SdkEvent> Events() { return Engine::PublisherSdk::Instance().Events(); }
    // The events a test sent itself, apart from those of the level that the launch starts.
    static std::vector<Engine::SdkEvent> EventsFrom(std::int64_t firstLevel) {
        // With firstLevel 7, the level scene's own start event for level 1 is dropped and events
        // for levels 7, 8 and 9 stay.
        std::vector<Engine::SdkEvent> own;
        for (const Engine::SdkEvent& event : Events())
            if (event.levelNumber >= firstLevel) own.push_back(event);
        return own;
    }
};

TEST_F(LaunchTest, ManagersBecomeRootsThatOutliveTheirSetter) {
    Launch();
    StepFrames(3);
    EXPECT_EQ(runtime().Find("ManagerSetter"), nullptr);
    SaveManager* save = SaveManager::instance();
    SceneManager* scenes = SceneManager::instance();
    GameManager* game = GameManager::instance();
    ASSERT_NE(save, nullptr);
    ASSERT_NE(scenes, nullptr);
    ASSERT_NE(game, nullptr);
    // The scene is taken from a manager and not from the active scene, because by now the game has
    // moved on to Main while the managers live elsewhere.
    const Engine::Scene kept = save->sceneObject().scene();
    // The level scene's voxel service joins them later; the managers come first, in template order.
    const std::vector<std::string> roots = RootNames(kept);
    // Guards the iterator arithmetic below: begin() + 3 is only valid with at least three roots,
    // so a shorter list must end the test here.
    ASSERT_GE(roots.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(roots.begin(), roots.begin() + 3),
              (std::vector<std::string>{"SaveManager", "SceneManager", "GameManager"}));
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "ManagerSetter"), 0);
    for (Engine::Component* manager : std::initializer_list<Engine::Component*>{save, scenes, game})
        EXPECT_EQ(manager->transform().parent(), nullptr) << manager->name();
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(LaunchTest, GameManagerSetsFrameRateOrientationAndStartsTheSdk) {
    // Starts from a different orientation, so that Portrait afterwards proves the launch has set
    // it.
    Engine::Screen::orientation(Engine::ScreenOrientation::LandscapeLeft);
    Launch();
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_TRUE(Engine::PublisherSdk::Instance().IsInitialized());
    // Readiness comes through the listener, on a later frame.
    EXPECT_FALSE(GameManager::Api::isInitialized());
    Step();
    EXPECT_TRUE(Engine::PublisherSdk::Instance().IsReady());
    EXPECT_TRUE(GameManager::Api::isInitialized());
}

TEST_F(LaunchTest, InitSceneHandsOverToMainOnTheNextFrame) {
    Launch();
    Step();
    // The first frame still belongs to Init; the change to Main shows on the second. The two
    // further frames below check that the hand-over leaves the game in Main.
    EXPECT_EQ(runtime().GetActiveScene().name(), SceneName::Init);
    Step();
    EXPECT_EQ(runtime().GetActiveScene().name(), SceneName::Main);
    EXPECT_EQ(runtime().GetActiveScene().buildIndex(), SceneNo::Main);
    StepFrames(2);
    EXPECT_EQ(runtime().GetActiveScene().name(), SceneName::Main);
    EXPECT_NE(SceneManager::instance(), nullptr);
}

TEST_F(LaunchTest, InitWithoutSceneManagerFailsWithANullReference) {
    // Loads the scene without the start-up hooks, so no scene manager exists. That gives exactly
    // one error, and the second frame, on which Main would normally appear, still finds Init
    // active.
    runtime().LoadScene(SceneNo::Init);
    Step();
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "scene manager"), 1);
    Step();
    EXPECT_EQ(runtime().GetActiveScene().name(), SceneName::Init);
}

TEST_F(LaunchTest, LevelEventsWaitForReadinessAndCarryTheirValues) {
    struct Case {
        Engine::Task<void> (*notify)(std::int32_t, Engine::CancellationToken);
        Engine::SdkEventKind kind;
    };
    const Case cases[] = {{&GameManager::Api::NotifyGameStartTask, Engine::SdkEventKind::LevelStarted},
                          {&GameManager::Api::NotifyGameClearedTask, Engine::SdkEventKind::LevelCompleted},
                          {&GameManager::Api::NotifyGameFailedTask, Engine::SdkEventKind::LevelFailed}};
    // Three ticks of delay leave room to see the events being held back: none after two frames,
    // all of them after four.
    Engine::PublisherSdk::Instance().SetReadyDelayTicks(3);
    Launch();
    std::int32_t level = 7;
    // The calls go out as levels 7, 8 and 9 in the order of the table, so event i must have the
    // kind of case i and level number 7 + i.
    for (const Case& c : cases)
        c.notify(level++, {}).Forget();
    StepFrames(2);
    EXPECT_TRUE(Events().empty());
    StepFrames(2);
    const auto events = EventsFrom(7);
    ASSERT_EQ(events.size(), std::size(cases));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, cases[i].kind);
        EXPECT_EQ(events[i].type, Engine::LevelType::Regular);
        EXPECT_EQ(events[i].levelNumber, 7 + static_cast<std::int64_t>(i));
        EXPECT_EQ(events[i].customText, "");
    }
    // More frames with no new calls: the count must stay at three, which shows that a waiting
    // event is sent once and not on every ready frame.
    StepFrames(5);
    EXPECT_EQ(EventsFrom(7).size(), std::size(cases));
}

TEST_F(LaunchTest, LevelEventCancelledBeforeReadinessIsDropped) {
    Engine::PublisherSdk::Instance().SetReadyDelayTicks(4);
    Launch();
    // Each call gets a source of its own, so cancelling one leaves the other waiting. The tasks
    // are kept and not forgotten because their final status is checked below.
    Engine::CancellationTokenSource dropped;
    Engine::CancellationTokenSource kept;
    auto droppedTask = GameManager::Api::NotifyGameStartTask(11, dropped.Token());
    auto keptTask = GameManager::Api::NotifyGameStartTask(12, kept.Token());
    Step();
    // Cancelled after one frame of a four-tick delay, while both calls are still waiting. Of
    // levels 11 and 12 only 12 reaches the SDK.
    dropped.Cancel();
    StepFrames(6);
    EXPECT_TRUE(droppedTask.IsCanceled());
    EXPECT_EQ(keptTask.Status(), Engine::TaskStatus::Succeeded);
    const auto events = EventsFrom(11);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Engine::SdkEventKind::LevelStarted);
    EXPECT_EQ(events[0].levelNumber, 12);
}

TEST_F(LaunchTest, GameStartsLevelOneAfterAFullLaunch) {
    Launch();
    StepFrames(2);
    ASSERT_EQ(runtime().GetActiveScene().name(), SceneName::Main);
    // The level scene reports its own start.
    StepFrames(2);
    // The list is read unfiltered here, so this also shows that a plain launch sends nothing but
    // the start of level 1, the level a new save begins with.
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Engine::SdkEventKind::LevelStarted);
    EXPECT_EQ(events[0].levelNumber, 1);
}

} // namespace
} // namespace Vantor::Manager
