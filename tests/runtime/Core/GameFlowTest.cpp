/*
 * Checks the order in which game controllers, stages and game systems run their asynchronous
 * steps, and what is left out after a failure, a cancel or a destroy. Small test classes write a
 * line to one shared journal at each step, and the tests compare that journal with the expected
 * sequence. A stage controller initializes, waits for a stage, lets it run its entries in turn and
 * then finishes, while a single controller runs its own main task and closing steps. Objects are
 * built inactive, so that journals and flags are in place before any step runs.
 */
#include "Scripts/Runtime/Core/BaseGameStage.hpp"
#include "Scripts/Runtime/Core/BaseGameSystem.hpp"
#include "Scripts/Runtime/Core/BaseSingleGameController.hpp"
#include "Scripts/Runtime/Core/BaseStageGameController.hpp"
#include "Scripts/Runtime/Core/BaseWaitTask.hpp"

#include "engine/async/FrameWaits.hpp"
#include "engine/core/Objects.hpp"
#include "engine/tween/Tweens.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantor {
namespace {

using Journal = std::vector<std::string>;
using Engine::CancellationToken;
using Engine::Task;

// A game system whose outcome is set by its fields. The label prefixes its journal lines, which
// keeps several systems on one stage apart.
class TestSystem : public BaseGameSystem<TestSystem> {
public:
    // Has to be set before the object is activated: the tasks write through it without a null
    // check.
    Journal* journal = nullptr;
    std::string label = "system";
    bool clears = true;
    bool throws = false;
    float delaySeconds = 0.f;

    Task<void> MainTask(CancellationToken ct) override {
        journal->push_back(label + ".main");
        // Without a delay the task runs through without waiting for a frame, so a whole stage fits
        // into one step. With one, the token lets a cancel end the task here, before an outcome is
        // set.
        if (delaySeconds > 0.f) co_await Engine::Async::Delay(delaySeconds, ct);
        // Comes after the journal line, so a test can see that the system had started before it
        // failed.
        if (throws) throw std::runtime_error("game system failed");
        // The outcome is set last, and the stage picks the cleared or the failed step by it once
        // this task is done.
        isCleared(clears);
    }
    Task<void> ClearedTask(CancellationToken) override {
        journal->push_back(label + ".cleared");
        co_return;
    }
    Task<void> FailedTask(CancellationToken) override {
        journal->push_back(label + ".failed");
        co_return;
    }
};

class TestStage : public BaseGameStage<TestStage> {
public:
    Journal* journal = nullptr;
    Task<void> InitializeTask(CancellationToken) override {
        journal->push_back("stage.init");
        co_return;
    }
};

// A step to play before a game system. It is handed to an entry as a shared pointer.
class RecordingWait : public BaseWaitTask {
public:
    explicit RecordingWait(Journal& journal) : _journal(journal) {}
    Task<void> PlayTask(CancellationToken ct) override {
        // The line is written a frame after the start, so its place in the journal shows that the
        // stage waited for the end of this step and did not merely start it.
        co_await Engine::Async::NextFrame(ct);
        _journal.push_back("wait.play");
    }

private:
    // Only a reference, so the journal must outlive this object. The tests pass the fixture's
    // journal.
    Journal& _journal;
};

class TestStageController : public BaseStageGameController<TestStageController> {
public:
    Journal* journal = nullptr;
    // Handed over as the stage by InitializeTask; none leaves the sequence waiting.
    BaseGameStage<>* stageToSet = nullptr;

    bool isKeepAcrossScenes() const override { return false; }
    // Lets a test hand over the stage from outside and at a later time, when the sequence is
    // already waiting.
    void SetStage(BaseGameStage<>* value) { stage(value); }

protected:
    Task<void> InitializeTask(CancellationToken) override {
        journal->push_back("controller.init");
        if (stageToSet) stage(stageToSet);
        co_return;
    }
    Task<void> FinishedTask(CancellationToken) override {
        journal->push_back("controller.finished");
        co_return;
    }
};

// A controller without a stage: its main task is the game. The two flags choose which closing
// steps follow.
class TestSingleController : public BaseSingleGameController<TestSingleController> {
public:
    Journal* journal = nullptr;
    bool onlyFinish = false;
    bool clears = false;

    bool isKeepAcrossScenes() const override { return false; }
    Task<void> FinishedTask(CancellationToken) override {
        journal->push_back("finished");
        co_return;
    }
    Task<void> ClearedTask(CancellationToken) override {
        journal->push_back("cleared");
        co_return;
    }
    Task<void> FailedTask(CancellationToken) override {
        journal->push_back("failed");
        co_return;
    }

protected:
    bool isOnlyFinishTask() const override { return onlyFinish; }
    void Initialize() override { journal->push_back("initialize"); }
    Task<void> MainTask(CancellationToken ct) override {
        journal->push_back("main");
        // Suspends the main task after its first line, so a test can look at the journal or
        // destroy the controller while the sequence is under way.
        co_await Engine::Async::NextFrame(ct);
        // Set only after the wait, so the closing steps must read the outcome when the main task
        // has ended, not when it started.
        isCleared(clears);
    }
};

class GameFlowTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Plain pointers to what BuildLevel made. They must not be used once a test has destroyed the
    // object behind them.
    struct Level {
        TestStageController* controller = nullptr;
        TestStage* stage = nullptr;
        std::vector<TestSystem*> systems;
    };

    // Builds a stage with one entry per system label and a controller, then activates them together, so the
    // controller's sequence starts with everything in place.
    Level BuildLevel(const std::vector<std::string>& labels, bool controllerSetsStage = true) {
        Level level;
        Engine::SceneObject* root = nullptr;
        {
            // What is built inside the scope does not start until it is activated below, which
            // leaves time to set journals, labels and entries.
            Engine::Runtime::BuildScope scope(runtime());
            root = &runtime().CreateObject("Level");
            level.stage = &root->AddComponent<TestStage>();
            level.stage->journal = &journal;
            for (const auto& label : labels) {
                auto& system = root->AddComponent<TestSystem>();
                system.journal = &journal;
                system.label = label;
                level.systems.push_back(&system);
                // The first part of an entry is its optional step before the game system. Null
                // means there is none.
                level.stage->gameDatas().emplace_back(nullptr, Engine::Ref<BaseGameSystem<>>(&system));
            }
            // The controller gets an object of its own, so a test can destroy it and leave the
            // stage alone, or the other way round.
            auto& controllerObject = runtime().CreateObject("Controller");
            level.controller = &controllerObject.AddComponent<TestStageController>();
            level.controller->journal = &journal;
            if (controllerSetsStage) level.controller->stageToSet = level.stage;
        }
        // The stage is activated first, so it is ready when the controller's sequence starts in
        // the next line.
        runtime().Activate(*root);
        runtime().Activate(level.controller->sceneObject());
        return level;
    }

    // One list for every object of a test, which makes the order across controller, stage and
    // systems visible.
    Journal journal;
};

TEST_F(GameFlowTest, StageSequenceRunsEveryStepInOrderAndWaitsAFrameForTheStage) {
    Level level = BuildLevel({"first", "second"});
    // The wait for the stage tests first at the next update phase, never within the enabling call.
    EXPECT_EQ(journal, (Journal{"controller.init"}));
    // One step is enough for the whole sequence, because no system here has a delay and no entry a
    // step before it.
    Step();
    EXPECT_EQ(journal, (Journal{"controller.init", "stage.init", "first.main", "first.cleared", "second.main",
                                "second.cleared", "controller.finished"}));
    EXPECT_EQ(level.controller->stage(), level.stage);
}

TEST_F(GameFlowTest, StageChoosesTheClosingStepByTheSystemsOutcome) {
    struct Case {
        bool clears;
        const char* expected;
        const char* never;
    };
    for (const Case& c : {Case{true, "only.cleared", "only.failed"}, Case{false, "only.failed", "only.cleared"}}) {
        journal.clear();
        Level level = BuildLevel({"only"});
        // Setting this after BuildLevel is still in time: the sequence waits for the next update
        // phase before it touches the stage.
        level.systems[0]->clears = c.clears;
        Step();
        EXPECT_NE(std::find(journal.begin(), journal.end(), c.expected), journal.end()) << c.expected;
        EXPECT_EQ(std::find(journal.begin(), journal.end(), c.never), journal.end()) << c.never;
        EXPECT_EQ(journal.back(), "controller.finished");
        // Both objects go at once, so the next round does not meet the controller or the stage of
        // this one.
        Engine::DestroyImmediate(level.controller->sceneObject());
        Engine::DestroyImmediate(level.stage->sceneObject());
    }
}

// The exception ends the stage after "broken.main": the failing system gets neither closing step
// and "later" does not start. It does not reach the controller, which still finishes, and no error
// is logged.
TEST_F(GameFlowTest, FailingEntryEndsTheStageButTheControllerStillFinishes) {
    Level level = BuildLevel({"broken", "later"});
    level.systems[0]->throws = true;
    Step();
    EXPECT_EQ(journal, (Journal{"controller.init", "stage.init", "broken.main", "controller.finished"}));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameFlowTest, EntryWithoutGameSystemEndsTheStageQuietly) {
    Level level = BuildLevel({"kept"});
    auto& entries = level.stage->gameDatas();
    // An entry with neither a step nor a system, placed first. The stage ends on it, so the system
    // "kept" behind it never runs.
    entries.insert(entries.begin(), BaseGameStage<>::GameData{});
    Step();
    EXPECT_EQ(journal, (Journal{"controller.init", "stage.init", "controller.finished"}));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

// The entry's own step is played before the missing game system is noticed, so "wait.play" appears
// although the stage then ends.
TEST_F(GameFlowTest, PreStepOfAnEntryWithoutGameSystemRunsBeforeTheStageEnds) {
    Level level = BuildLevel({"skipped"});
    auto& entries = level.stage->gameDatas();
    entries.insert(entries.begin(), BaseGameStage<>::GameData(std::make_shared<RecordingWait>(journal), {}));
    // The step before the system waits for a frame, so this takes more than the single frame of
    // the tests above.
    StepFrames(3);
    EXPECT_EQ(journal, (Journal{"controller.init", "stage.init", "wait.play", "controller.finished"}));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(GameFlowTest, PreStepRunsBeforeItsGameSystem) {
    Level level = BuildLevel({"system"});
    level.stage->gameDatas()[0] = BaseGameStage<>::GameData(std::make_shared<RecordingWait>(journal),
                                                            Engine::Ref<BaseGameSystem<>>(level.systems[0]));
    StepFrames(3);
    EXPECT_EQ(journal, (Journal{"controller.init", "stage.init", "wait.play", "system.main", "system.cleared",
                                "controller.finished"}));
}

TEST_F(GameFlowTest, DestroyingTheControllerCancelsKillsEveryTweenAndRemovesItsObject) {
    Level level = BuildLevel({"slow"});
    // Long enough to keep the system in its main task while the controller is destroyed.
    level.systems[0]->delaySeconds = 10.f;
    // This object does not belong to the level. Its tween is there to show that destroying the
    // controller kills tweens that have nothing to do with it.
    auto& bystander = runtime().CreateObject("Bystander");
    Engine::Tweens::Move(bystander.transform(), Engine::Vector3(5.f, 0.f, 0.f), 10.f);
    Step();
    ASSERT_EQ(journal.back(), "slow.main");
    ASSERT_EQ(TestStageController::instance(), level.controller);
    ASSERT_GT(Engine::Tweens::ActiveCount(), 0);

    // Taken before the destruction, because the reference turns false when the object goes, while
    // a plain pointer could not tell.
    const Engine::Ref<Engine::SceneObject> controllerObject(&level.controller->sceneObject());
    // Only the component is destroyed, yet its whole object has to disappear with it.
    Engine::Destroy(*level.controller);
    StepFrames(3);
    EXPECT_FALSE(controllerObject);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    // The bystander's tween was killed, not completed.
    EXPECT_LT(bystander.transform().position().x, 5.f);
    // Neither "slow.cleared" nor "controller.finished" follows: a cancelled sequence stops where
    // it waits and skips its closing steps.
    EXPECT_EQ(journal, (Journal{"controller.init", "stage.init", "slow.main"}));
    EXPECT_EQ(TestStageController::instance(), nullptr);
}

TEST_F(GameFlowTest, CancelEndsAWaitingSequenceWithoutFinishing) {
    Level level = BuildLevel({"never"}, false);
    Step();
    level.controller->Cancel();
    Step();
    // The stage comes after the cancel. A sequence still waiting for it would now write
    // "stage.init".
    level.controller->SetStage(level.stage);
    StepFrames(2);
    EXPECT_EQ(journal, (Journal{"controller.init"}));
}

TEST_F(GameFlowTest, ReenablingReplacesTheRunningSequence) {
    Level level = BuildLevel({"once"}, false);
    Step();
    // Disabling and enabling starts a new sequence, hence the second "controller.init" below. If
    // the first one were still waiting, the stage handed over next would run twice.
    level.controller->enabled(false);
    level.controller->enabled(true);
    Step();
    level.controller->SetStage(level.stage);
    StepFrames(2);
    // Only the second sequence goes on: the first was cancelled when it was replaced.
    EXPECT_EQ(journal, (Journal{"controller.init", "controller.init", "stage.init", "once.main", "once.cleared",
                                "controller.finished"}));
    // And the destroy step reaches the sequence that runs now.
    journal.clear();
    // The third sequence finds the stage that was set earlier and stops in the delay, so there is
    // something running to destroy.
    level.systems[0]->delaySeconds = 10.f;
    level.controller->enabled(false);
    level.controller->enabled(true);
    StepFrames(2);
    ASSERT_EQ(journal.back(), "once.main");
    Engine::Destroy(level.controller->sceneObject());
    // Gives the ten second delay time to run out: at 60 frames a second, 700 frames are about 11.7
    // seconds. A sequence that was still alive would then add "once.cleared".
    StepFrames(700);
    EXPECT_EQ(journal.back(), "once.main");
}

TEST_F(GameFlowTest, SingleControllerRunsItsClosingStepByFlags) {
    struct Case {
        bool onlyFinish;
        bool clears;
        Journal expected;
    };
    // The first case is cleared and still gets no "cleared" line, because the finish-only flag
    // overrides the outcome. Otherwise "finished" comes first, then the step for the outcome.
    const Case cases[] = {
        {true, true, {"initialize", "main", "finished"}},
        {false, true, {"initialize", "main", "finished", "cleared"}},
        {false, false, {"initialize", "main", "finished", "failed"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        Engine::SceneObject* object = nullptr;
        {
            Engine::Runtime::BuildScope scope(runtime());
            object = &runtime().CreateObject("Single");
            auto& controller = object->AddComponent<TestSingleController>();
            controller.journal = &journal;
            controller.onlyFinish = c.onlyFinish;
            controller.clears = c.clears;
        }
        runtime().Activate(*object);
        // Initialize and the first part of the main task run inside the activating call. The rest
        // waits for the next frame.
        EXPECT_EQ(journal, (Journal{"initialize", "main"}));
        StepFrames(2);
        EXPECT_EQ(journal, c.expected);
        Engine::DestroyImmediate(*object);
    }
}

TEST_F(GameFlowTest, DestroyingASingleControllerEndsItsSequenceAndItsObject) {
    Engine::SceneObject* built = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime());
        built = &runtime().CreateObject("Single");
        built->AddComponent<TestSingleController>().journal = &journal;
    }
    runtime().Activate(*built);
    const Engine::Ref<Engine::SceneObject> builtRef(built);
    ASSERT_EQ(journal, (Journal{"initialize", "main"}));
    // The main task is suspended at this point. Destroying just the component must end it and take
    // the object along, so the journal gets no closing step.
    Engine::DestroyImmediate(*built->GetComponent<TestSingleController>());
    StepFrames(3);
    EXPECT_FALSE(builtRef);
    EXPECT_EQ(journal, (Journal{"initialize", "main"}));
    EXPECT_EQ(TestSingleController::instance(), nullptr);
}

TEST_F(GameFlowTest, GameSystemLookupFindsTheSystemOnTheStageAndRetriesAMiss) {
    // A lookup before any stage exists gives null. That miss must not be remembered, or the next
    // lookup would fail although the system is there.
    EXPECT_EQ(TestSystem::GetInstance<TestStage>(), nullptr);
    Level level = BuildLevel({"found"});
    EXPECT_EQ(TestSystem::GetInstance<TestStage>(), level.systems[0]);
    Engine::DestroyImmediate(level.stage->sceneObject());
    // A hit must not outlive its object either: once the stage is destroyed the lookup gives null
    // again, not the old pointer.
    EXPECT_EQ(TestSystem::GetInstance<TestStage>(), nullptr);
}

} // namespace
} // namespace Vantor
