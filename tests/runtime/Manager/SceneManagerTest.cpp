/*
 * Checks how SceneManager loads and reloads scenes, at once or after a delay, and how it passes on
 * the runtime's scene notifications. SetUp places one manager in the test scene, and Record turns
 * its three events into lines of text in a journal, so that a whole sequence can be compared at
 * once. Tests call Record only after their preparatory loads, to keep those out of the journal. A
 * load takes effect on a later frame, so each one is followed by a step before its result is read.
 */
#include "Scripts/Runtime/Manager/SceneManager.hpp"
#include "Scripts/Define/SceneName.hpp"
#include "Scripts/Define/SceneNo.hpp"

#include "engine/async/CancellationTokenSource.hpp"
#include "engine/core/Objects.hpp"
#include "engine/rx/CompositeDisposable.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantor::Manager {
namespace {

using Journal = std::vector<std::string>;

// Writes a line as it is destroyed, which places the teardown of the old scene's objects among the
// manager's events. The journal pointer must be set before that happens, as it is used without a
// check.
class DestroyProbe : public Engine::Component {
public:
    Journal* journal = nullptr;

protected:
    void OnComponentDestroyed() override { journal->push_back("destroyed " + sceneObject().scene().name()); }
};

class SceneManagerTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    void SetUp() override {
        // The base comes first because it creates the runtime that the next line uses.
        HeadlessRuntimeTest::SetUp();
        auto& object = runtime().CreateObject("SceneManager");
        manager = &object.AddComponent<SceneManager>();
    }

    void Record() {
        manager->OnSceneUnloadedEvent()
            .Subscribe([this](const Engine::Scene& scene) { journal.push_back("unloaded " + scene.name()); })
            .AddTo(subscriptions);
        manager->OnActiveSceneChangedEvent()
            .Subscribe([this](const SceneManager::ActiveSceneData& data) {
                journal.push_back("active " + data.prevScene.name() + " -> " + data.nextScene.name());
            })
            .AddTo(subscriptions);
        manager->OnSceneLoadedEvent()
            .Subscribe([this](const SceneManager::SceneLoadedData& data) {
                // The mode is written as its number, so a Single load of Main reads "loaded Main
                // 0".
                journal.push_back("loaded " + data.scene.name() + " " + std::to_string(static_cast<int>(data.mode)));
            })
            .AddTo(subscriptions);
    }

    SceneManager* manager = nullptr;
    Journal journal;
    // Declared after journal and so destroyed before it, because the callbacks held here write to
    // the journal.
    Engine::CompositeDisposable subscriptions;
};

TEST_F(SceneManagerTest, ReloadIsDeferredAFrameAndTearsDownTheOldSceneFirst) {
    manager->Load(SceneName::Main, Engine::LoadSceneMode::Single);
    Step();
    const Engine::Scene before = manager->GetActiveScene();
    ASSERT_EQ(before.name(), SceneName::Main);
    auto& probe = runtime().CreateObject("Probe").AddComponent<DestroyProbe>();
    probe.journal = &journal;
    // A reference that turns false once the probe is destroyed, so it can still be tested after
    // the reload, when the plain reference above no longer may be used.
    const Engine::Ref<DestroyProbe> probeRef(&probe);
    Record();

    manager->Reload(Engine::LoadSceneMode::Single);
    // Code after the call still runs in the old scene.
    EXPECT_TRUE(probeRef);
    EXPECT_EQ(manager->GetActiveScene(), before);
    EXPECT_TRUE(journal.empty());

    Step();
    // The order matters to listeners: the old scene's objects are gone before its unloading is
    // announced, and the new scene is active before it is announced as loaded.
    EXPECT_EQ(journal, (Journal{"destroyed Main", "unloaded Main", "active Main -> Main", "loaded Main 0"}));
    EXPECT_FALSE(probeRef);
    const Engine::Scene after = manager->GetActiveScene();
    // Both scenes are named Main, so only comparing the scene values shows that this is a new one.
    EXPECT_FALSE(after == before);
    EXPECT_EQ(after.buildIndex(), SceneNo::Main);
}

TEST_F(SceneManagerTest, DelayedLoadsWaitTheirDelayAndCancelledOnesLoadNothing) {
    struct Case {
        const char* name;
        bool byIndex;
        bool cancel;
    };
    const Case cases[] = {{"by name", false, false},
                          {"by index", true, false},
                          {"by name, cancelled", false, true},
                          {"by index, cancelled", true, true}};
    for (const Case& c : cases) {
        // Each round starts in a new Waiting scene, so the Main loaded by the round before cannot
        // be taken for this round's result.
        runtime().CreateScene("Waiting");
        Engine::CancellationTokenSource source;
        auto task = c.byIndex ? manager->LoadTask(SceneNo::Main, 0.5f, Engine::LoadSceneMode::Single, source.Token())
                              : manager->LoadTask(SceneName::Main, 0.5f, Engine::LoadSceneMode::Single, source.Token());
        // After 15 frames the half second must not be over, and after 45 in total it must be.
        // Cancelling between the two therefore hits a load that is still waiting.
        StepFrames(15);
        EXPECT_EQ(manager->GetActiveScene().name(), "Waiting") << c.name;
        if (c.cancel) source.Cancel();
        StepFrames(30);
        EXPECT_EQ(manager->GetActiveScene().name(), c.cancel ? "Waiting" : SceneName::Main) << c.name;
        EXPECT_EQ(task.Status(), c.cancel ? Engine::TaskStatus::Canceled : Engine::TaskStatus::Succeeded) << c.name;
    }
}

TEST_F(SceneManagerTest, ReloadTaskReloadsTheActiveSceneAfterItsDelay) {
    manager->Load(SceneNo::Main, Engine::LoadSceneMode::Single);
    Step();
    Record();
    auto task = manager->ReloadTask(0.25f, Engine::LoadSceneMode::Single, {});
    StepFrames(10);
    EXPECT_TRUE(journal.empty());
    StepFrames(10);
    EXPECT_EQ(task.Status(), Engine::TaskStatus::Succeeded);
    // Only the last line is checked, as the full order of a reload is covered by the first test.
    EXPECT_EQ(journal.back(), "loaded Main 0");
}

TEST_F(SceneManagerTest, EachEnablingSubscribesOnceMore) {
    // The manager was already enabled once when it was added, so this makes a second enabling, and
    // disabling in between takes no subscription away. Record subscribes only once, so the two
    // lines for a single load come from the manager passing it on twice.
    manager->enabled(false);
    manager->enabled(true);
    Record();
    manager->Load(SceneName::Main, Engine::LoadSceneMode::Single);
    Step();
    const auto loaded = std::count(journal.begin(), journal.end(), "loaded Main 0");
    EXPECT_EQ(loaded, 2);
}

TEST_F(SceneManagerTest, NotificationsStopWithTheManager) {
    int pushed = 0;
    manager->OnSceneLoadedEvent()
        .Subscribe([&](const SceneManager::SceneLoadedData&) { ++pushed; })
        .AddTo(subscriptions);
    Engine::Destroy(manager->sceneObject());
    // Gives the destruction a frame to finish. From here the manager pointer must not be used,
    // which is why the scene is loaded through the runtime.
    Step();
    ASSERT_EQ(SceneManager::instance(), nullptr);
    // The runtime's notifications must no longer reach the freed manager.
    runtime().LoadScene(SceneName::Main);
    StepFrames(2);
    EXPECT_EQ(pushed, 0);
    // The level scene itself complains that the game was not launched; nothing may come from the manager.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "SceneManager"), 0);
}

} // namespace
} // namespace Vantor::Manager
