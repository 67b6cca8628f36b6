/*
 * Runs a TimerUtility on a headless runtime whose frames are stepped by hand, so each tick has a
 * known length. Callbacks write into a Journal as text, and a test compares the lines taken from
 * it with the exact expected order. Most step lengths are binary fractions such as 0.25, which add
 * up without rounding and let a cycle end on an exact tick. The timer is ticked by the runtime
 * once SetTimerAction has started a run, or by hand through UpdateTimerAction.
 */
#include "Scripts/Custom/Utility/TimerUtility.hpp"

#include "engine/async/CancellationTokenSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantor::Testing {
namespace {

// Records every callback of a run as text, in call order.
struct Journal {
    // The callbacks below capture this journal by address, so it has to stay in place for as long
    // as a run may still call them.
    std::vector<std::string> lines;
    TimerUtility::StartAction Start() {
        return [this](int count) { lines.push_back("start " + std::to_string(count)); };
    }
    TimerUtility::UpdateAction Update() {
        return [this](float timer) { lines.push_back("update " + std::to_string(timer)); };
    }
    TimerUtility::CompleteAction Complete() {
        return [this](int count) { lines.push_back("complete " + std::to_string(count)); };
    }
    // Leaves the journal empty, so the next comparison sees only what was called after this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Formats like Journal::Update, with the six decimals of std::to_string: 0.25f becomes "update
// 0.250000" on both sides.
std::string Updated(float value) {
    return "update " + std::to_string(value);
}

class TimerUtilityTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Steps whole frames of the runtime; how many timer ticks a frame brings depends on the
    // timer's update kind.
    void Tick(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime().Step(seconds);
    }
    Journal journal;
};

TEST_F(TimerUtilityTest, EndlessRunCyclesWithStartUpdateAndCompletion) {
    TimerUtility timer(1.f);
    timer.SetTimerAction(journal.Start(), journal.Update(), journal.Complete());
    Tick(0.25f, 5);
    // Four ticks of 0.25 fill the 1 s cycle and the fifth opens the next one. Start is given the
    // number of cycles completed so far, complete the number including the one just closed, hence
    // "complete 1" followed by "start 1".
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"start 0", Updated(0.25f), Updated(0.5f), Updated(0.75f),
                                                        Updated(1.f), "complete 1", "start 1", Updated(0.25f)}));
    // 5 + 15 ticks of 0.25 s make 5 s, so the last tick closes the fifth cycle exactly.
    Tick(0.25f, 15);
    EXPECT_EQ(timer.actionCount(), 5);
    EXPECT_FALSE(timer.isComplete());
    EXPECT_FLOAT_EQ(timer.totalTimer(), 5.f);
    // Drops the lines of the 15 ticks above, so the check after Dispose covers only later calls.
    journal.Take();
    timer.Dispose();
    Tick(0.25f, 4);
    EXPECT_TRUE(journal.Take().empty()) << "nothing more after Dispose";
}

TEST_F(TimerUtilityTest, CountedRunStopsFullAfterItsLastCycle) {
    TimerUtility timer(1.f);
    timer.SetCount(2).SetTimerAction({}, {}, journal.Complete());
    // Seven ticks reach 1.75 s, one tick short of the end of the second cycle at 2 s.
    Tick(0.25f, 7);
    EXPECT_FALSE(timer.isComplete());
    Tick(0.25f);
    EXPECT_TRUE(timer.isComplete());
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"complete 1", "complete 2"}));
    // The last cycle leaves the timer at its full length instead of going back to zero, which is
    // what keeps the progress at 1.
    EXPECT_FLOAT_EQ(timer.timer(), timer.setTime());
    EXPECT_FLOAT_EQ(timer.GetProgressValue(), 1.f);
    Tick(0.25f, 3);
    EXPECT_FLOAT_EQ(timer.totalTimer(), 2.f) << "a finished run no longer ticks";
}

TEST_F(TimerUtilityTest, ZeroLengthCompletesEveryTickAfterTheDelay) {
    TimerUtility timer(0.f);
    // The first 0.3 s tick lies within the delay. The second reaches 0.6 s and passes it, and from
    // there each tick is a whole cycle with its own start and completion.
    timer.SetDelay(0.5f).SetTimerAction(journal.Start(), {}, journal.Complete());
    Tick(0.3f);
    EXPECT_TRUE(journal.Take().empty());
    Tick(0.3f, 2);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"start 0", "complete 1", "start 1", "complete 2"}));
    EXPECT_FLOAT_EQ(timer.GetProgressValue(), 0.f) << "no division by a zero length";
}

TEST_F(TimerUtilityTest, TheTickEndingTheDelayCountsInFull) {
    TimerUtility timer(1.f);
    timer.SetDelay(0.5f).SetTimerAction(journal.Start(), journal.Update(), {});
    Tick(0.3f);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FLOAT_EQ(timer.timer(), 0.f);
    Tick(0.3f);
    // The tick that crosses 0.5 s gives the cycle its whole 0.3 s, not just the 0.1 s beyond the
    // delay. The total also holds the tick spent waiting, so it reads 0.6 while the cycle reads
    // 0.3.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"start 0", Updated(0.3f)}));
    EXPECT_FLOAT_EQ(timer.totalTimer(), 0.6f);
}

TEST_F(TimerUtilityTest, NegativeLengthsAndDelaysBecomeZero) {
    // The constructor applies the same lower bound as the setters checked below.
    EXPECT_EQ(TimerUtility(-2.f).setTime(), 0.f);
    TimerUtility timer;
    EXPECT_EQ(timer.setTime(), TimerUtility::DefaultSetTime);
    EXPECT_EQ(timer.SetTime(-1.f).setTime(), 0.f);
    EXPECT_EQ(timer.SetDelay(-1.f).delayTime(), 0.f);
    // A value above zero is stored unchanged, even after a clamped one.
    EXPECT_EQ(timer.SetTime(3.f).setTime(), 3.f);
    EXPECT_EQ(timer.SetDelay(2.f).delayTime(), 2.f);
}

TEST_F(TimerUtilityTest, NewRunEndsTheOldOneAndItsCallbacks) {
    TimerUtility timer(1.f);
    Journal old;
    timer.SetTimerAction(old.Start(), old.Update(), old.Complete());
    Tick(0.25f);
    // Starts a second run on the same timer without a Reset, so it goes on from the 0.25 s already
    // counted and reports 0.5 and 0.75.
    timer.SetTimerAction({}, journal.Update(), {});
    Tick(0.25f, 2);
    // The two lines are "start 0" and the update of the only tick the old run had.
    EXPECT_EQ(old.Take().size(), 2u);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{Updated(0.5f), Updated(0.75f)}))
        << "the counters carry on; only the callbacks change";
}

TEST_F(TimerUtilityTest, ResetKeepsLengthAndTickKind) {
    TimerUtility timer(2.f);
    // Sets everything away from its default, so the checks after Reset can tell what was cleared
    // from what was kept.
    timer.SetUpdate(TimerUpdateType::PerPhysicsStep).SetDelay(0.1f).SetCount(3).SetUnscaleTime();
    timer.SetTimerAction({}, journal.Update(), {});
    Tick(0.1f, 3);
    timer.Reset();
    EXPECT_EQ(timer.timer(), 0.f);
    EXPECT_EQ(timer.totalTimer(), 0.f);
    EXPECT_EQ(timer.delayTime(), 0.f);
    EXPECT_EQ(timer.maxActionCount(), 0);
    EXPECT_FALSE(timer.isUnscaleTime());
    EXPECT_EQ(timer.setTime(), 2.f);
    journal.Take();
    Tick(0.1f);
    EXPECT_TRUE(journal.Take().empty()) << "Reset ends the run";

    timer.SetTimerAction({}, journal.Update(), {});
    Tick(0.1f);
    // Five ticks in one frame of 0.1 s mean physics steps of 0.02 s. Had Reset gone back to
    // ticking per frame, there would be one.
    EXPECT_EQ(journal.Take().size(), 5u) << "still one tick per physics step";
}

// At half speed, four frames of 0.1 s real time are 0.2 s of game time. That is four frame ticks
// or ten physics steps of 0.02 s. Unscaled, a physics step counts 0.02 / 0.5 = 0.04 s, so both
// kinds then add up to the real 0.4 s.
TEST_F(TimerUtilityTest, TimeSourcesFollowTickKindAndScale) {
    Engine::Time::timeScale(0.5f);
    struct Case {
        TimerUpdateType type;
        bool unscaled;
        float perTick; // a frame lasts 0.1 s of real time
    };
    for (const Case& c :
         {Case{TimerUpdateType::PerFrame, false, 0.05f}, Case{TimerUpdateType::PerFrame, true, 0.1f},
          Case{TimerUpdateType::PerPhysicsStep, false, 0.02f}, Case{TimerUpdateType::PerPhysicsStep, true, 0.04f}}) {
        // Ten seconds is far more than the run adds, so no cycle closes and timer() is the plain
        // sum of the ticks.
        TimerUtility timer(10.f);
        int ticks = 0;
        timer.SetUpdate(c.type).SetUnscaleTime(c.unscaled).SetTimerAction({}, [&](float) { ++ticks; }, {});
        Tick(0.1f, 4);
        const int expectedTicks = c.type == TimerUpdateType::PerFrame ? 4 : 10;
        EXPECT_EQ(ticks, expectedTicks) << static_cast<int>(c.type) << " unscaled " << c.unscaled;
        EXPECT_NEAR(timer.timer(), c.perTick * static_cast<float>(ticks), 1e-4f)
            << static_cast<int>(c.type) << " unscaled " << c.unscaled;
    }
}

TEST_F(TimerUtilityTest, UnknownTickKindIsOutOfRangeAndStaysStored) {
    TimerUtility timer;
    // The value is stored before the throw, so the SetUnscaleTime call below fails on it too,
    // until a known kind replaces it.
    EXPECT_THROW(timer.SetUpdate(static_cast<TimerUpdateType>(7)), std::out_of_range);
    EXPECT_THROW(timer.SetUnscaleTime(true), std::out_of_range);
    EXPECT_NO_THROW(timer.SetUpdate(TimerUpdateType::PerFrame).SetUnscaleTime(true));
}

TEST_F(TimerUtilityTest, CompletionCallbackMayExtendTheRun) {
    TimerUtility timer(0.5f);
    timer.SetCount(1);
    int completions = 0;
    timer.SetTimerAction({}, {}, [&](int count) {
        ++completions;
        // A count of 0 means no limit, so the run that would end with this completion goes on.
        if (count == 1) timer.SetCount(0);
    });
    Tick(0.25f, 2);
    EXPECT_FALSE(timer.isComplete()) << "the end rule is asked again after the callback";
    EXPECT_EQ(timer.timer(), 0.5f) << "the cycle was closed full before the callback lifted the limit";
    // Tick 3 starts on a full timer and closes it at once, and the timer goes back to zero without
    // carrying the excess. Ticks 4 and 5 then fill the next 0.5 s, and tick 6 only opens another
    // cycle.
    Tick(0.25f, 4);
    EXPECT_FALSE(timer.isComplete());
    EXPECT_EQ(completions, 3) << "ticks 2, 3 (closing the full cycle at once) and 5";
}

TEST_F(TimerUtilityTest, ManualTicksNeedNoRun) {
    TimerUtility timer(0.5f);
    // One frame sets the time step that all three manual calls read: 0.2, 0.4, then 0.6, which
    // passes 0.5 and completes. The extra 0.1 is dropped, so the timer ends at zero.
    runtime().Step(0.2f);
    for (int i = 0; i < 3; ++i)
        timer.UpdateTimerAction({}, {}, journal.Complete());
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"complete 1"});
    EXPECT_NEAR(timer.timer(), 0.f, 1e-6f);
}

TEST_F(TimerUtilityTest, CallerTokenEndsTheRunAndTheHandleOnlyUnlinks) {
    Engine::CancellationTokenSource source;
    TimerUtility timer(1.f);
    Engine::Disposable handle = timer.SetTimerAction({}, journal.Update(), {}, source.Token());
    handle.Dispose();
    Tick(0.25f);
    EXPECT_EQ(journal.Take().size(), 1u) << "disposing the handle does not stop the run";
    // The token still reaches the run after its handle has been disposed.
    source.Cancel();
    Tick(0.25f, 2);
    EXPECT_TRUE(journal.Take().empty());
    // A cancelled run has ended but does not count as complete.
    EXPECT_FALSE(timer.isComplete());
}

TEST_F(TimerUtilityTest, FailingCallbackIsLoggedAndEndsTheRun) {
    TimerUtility timer(1.f);
    int calls = 0;
    timer.SetTimerAction({},
                         [&](float) {
                             ++calls;
                             throw std::runtime_error("boom");
                         },
                         {});
    // Three frames are stepped but the callback runs once, since the exception of the first tick
    // ends the run.
    Tick(0.25f, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "boom"), 1);
    EXPECT_THROW(timer.UpdateTimerAction({}, [](float) { throw std::runtime_error("manual"); }, {}), std::runtime_error)
        << "a hand-driven tick lets the error through";
}

TEST_F(TimerUtilityTest, TaskCompletesWithTheRun) {
    TimerUtility timer(0.5f);
    timer.SetCount(2);
    Engine::Task<void> task = timer.SetTimerActionTask({}, {}, journal.Complete());
    // Two cycles of 0.5 s need four ticks, so the task is still open after three.
    Tick(0.25f, 3);
    EXPECT_FALSE(task.IsCompleted());
    Tick(0.25f, 2);
    EXPECT_EQ(task.Status(), Engine::TaskStatus::Succeeded);
    EXPECT_EQ(journal.Take().size(), 2u);
}

TEST_F(TimerUtilityTest, TaskIsCancelledByTheTokenOrWhenTheRunIsEnded) {
    Engine::CancellationTokenSource source;
    TimerUtility cancelled(1.f);
    Engine::Task<void> byToken = cancelled.SetTimerActionTask({}, {}, {}, source.Token());
    TimerUtility disposed(1.f);
    Engine::Task<void> byDispose = disposed.SetTimerActionTask({}, {}, {});
    // Declared outside the block so the task outlives its timer and can be asked for its status
    // afterwards.
    Engine::Task<void> endless;
    {
        TimerUtility dropped(1.f);
        endless = dropped.SetTimerActionTask({}, {}, {});
    }
    Tick(0.25f);
    source.Cancel();
    disposed.Dispose();
    Tick(0.25f, 2);
    EXPECT_EQ(byToken.Status(), Engine::TaskStatus::Canceled);
    EXPECT_EQ(byDispose.Status(), Engine::TaskStatus::Canceled);
    EXPECT_EQ(endless.Status(), Engine::TaskStatus::Canceled) << "a destroyed timer leaves no waiter behind";
}

TEST_F(TimerUtilityTest, SetTimeClearsCompletion) {
    TimerUtility timer(0.25f);
    timer.SetCount(1).SetTimerAction({}, {}, {});
    Tick(0.25f);
    ASSERT_TRUE(timer.isComplete());
    // Only the completion is cleared: the timer keeps its 0.25 s, and the next tick brings it to
    // 0.5 of the new 1 s length.
    timer.SetTime(1.f);
    EXPECT_FALSE(timer.isComplete());
    timer.SetCount(1).SetTimerAction({}, {}, {});
    Tick(0.25f);
    EXPECT_FLOAT_EQ(timer.GetProgressValue(), 0.5f) << "the full timer value carries into the restarted run";
}

// A callback that destroys its own timer ends the tick there; the sanitizers see any later use of the freed timer.
TEST_F(TimerUtilityTest, ACallbackMayDestroyItsOwnTimer) {
    enum class Step { Start, Update, Complete };
    for (const Step destroyingStep : {Step::Start, Step::Update, Step::Complete}) {
        auto timer = std::make_unique<TimerUtility>(0.5f);
        std::vector<std::string> calls;
        const auto call = [&](Step step, std::string name) {
            // The name is recorded before the timer is destroyed, so the last entry names the step
            // that destroyed it.
            calls.push_back(std::move(name));
            if (step == destroyingStep) timer.reset();
        };
        timer->SetTimerAction([&](int) { call(Step::Start, "start"); }, [&](float) { call(Step::Update, "update"); },
                              [&](int) { call(Step::Complete, "complete"); });
        // A tick as long as the cycle would run start, update and complete in one frame, so a tick
        // going on after the destruction would add a later name. The other two frames show that
        // nothing calls back afterwards.
        Tick(0.5f, 3);
        EXPECT_EQ(timer, nullptr) << static_cast<int>(destroyingStep);
        EXPECT_EQ(calls.back(), destroyingStep == Step::Start    ? "start"
                                : destroyingStep == Step::Update ? "update"
                                                                 : "complete");
    }
}

} // namespace
} // namespace Vantor::Testing
