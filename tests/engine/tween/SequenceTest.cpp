/*
 * Tests sequences of tweens by stepping a headless runtime frame by frame, at 60 frames a second,
 * and looking at the values or the trace left behind. Append and AppendInterval extend the end of
 * a timeline, Join starts with the previous entry, and Insert uses a given time. Once added, a
 * tween is controlled through its sequence. Expected values follow from elapsed frames divided by
 * 60, placed on that timeline.
 */
#include "engine/tween/Tweens.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

class SequenceTest : public HeadlessRuntimeTest {
protected:
    // Captures value by reference, so the variable must outlive the tween. Linear easing lets
    // tests work out the value straight from elapsed time.
    Tween FloatTo(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // A tween that records its start and completion in the trace.
    Tween Traced(const std::string& name, float duration) {
        return Tweens::To([] { return 0.f; }, [](float) {}, 1.f, duration)
            .OnStart([this, name] { trace.push_back(name + "+"); })
            .OnComplete([this, name] { trace.push_back(name + "-"); });
    }
    std::vector<std::string> trace;
};

TEST_F(SequenceTest, EntriesPlayInTimelineOrderAndTheSequenceLastsAsLongAsItsTimeline) {
    Sequence sequence = Tweens::CreateSequence()
                            .Append(Traced("a", 0.5f))
                            .Append(Traced("b", 0.25f))
                            .Join(Traced("c", 0.125f))
                            .AppendInterval(0.25f)
                            .AppendCallback([this] { trace.push_back("callback"); })
                            .OnComplete([this] { trace.push_back("done"); });
    EXPECT_EQ(sequence.Duration(), 1.0);
    // The timeline is a from 0 to 0.5, b from 0.5 to 0.75, c joined to b from 0.5 to 0.625, then a
    // gap up to the callback at 1.0. Frame 31 is just past 0.5 s, frame 59 just before 1 s, and
    // frame 60 fires the callback before the completion.
    StepFrames(31);
    EXPECT_EQ(trace, (std::vector<std::string>{"a+", "a-", "b+", "c+"}));
    StepFrames(28);
    EXPECT_EQ(trace, (std::vector<std::string>{"a+", "a-", "b+", "c+", "c-", "b-"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a+", "a-", "b+", "c+", "c-", "b-", "callback", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, InsertPlacesATweenAtItsTimeAndDelaysShiftEntries) {
    Sequence sequence = Tweens::CreateSequence()
                            .Insert(0.5f, Traced("late", 0.25f))
                            .Append(Traced("delayed", 0.25f).SetDelay(0.25f))
                            .InsertCallback(0.1f, [this] { trace.push_back("early"); });
    // Append goes after the inserted tween, which ends at 0.75. The delay holds the new one until
    // 1.0, and its 0.25 s of play brings the total to 1.25.
    EXPECT_EQ(sequence.Duration(), 1.25);
    StepFrames(7);
    EXPECT_EQ(trace, (std::vector<std::string>{"early"}));
    StepFrames(25);
    EXPECT_EQ(trace, (std::vector<std::string>{"early", "late+"}));
    StepFrames(26); // the appended tween waits out its delay after the inserted one ends
    EXPECT_EQ(trace, (std::vector<std::string>{"early", "late+", "late-"}));
    StepFrames(20);
    EXPECT_EQ(trace, (std::vector<std::string>{"early", "late+", "late-", "delayed+", "delayed-"}));
}

TEST_F(SequenceTest, ARestartingSequenceRewindsSharedValuesToTheFirstStart) {
    float x = 0.f;
    int steps = 0;
    Tweens::CreateSequence()
        .Append(FloatTo(x, 1.f, 0.5f))
        .Append(FloatTo(x, 2.f, 0.5f))
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; });
    // Frame 45 is 0.75 s, halfway from 1 to 2. Frame 75 is 1.25 s, so the second loop is 0.25 s in
    // and x is halfway from 0 to 1 again, which needs the start of 0 kept from the first loop.
    StepFrames(45);
    EXPECT_NEAR(x, 1.5f, 1e-3f);
    StepFrames(30); // a quarter into the second loop
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(steps, 1);
    StepFrames(45);
    EXPECT_EQ(x, 2.f);
    EXPECT_EQ(steps, 2);
}

TEST_F(SequenceTest, ARestartShowsTheFirstStartBeforeAnyTweenIsReachedAgain) {
    float x = 0.f;
    Tweens::CreateSequence()
        .AppendInterval(0.25f)
        .Append(FloatTo(x, 1.f, 0.25f))
        .Append(FloatTo(x, 2.f, 0.25f))
        .SetLoops(2);
    StepFrames(44);
    EXPECT_NEAR(x, 1.93f, 0.01f);
    StepFrames(7); // 0.1 s into the second loop, still inside the leading interval
    EXPECT_EQ(x, 0.f);
}

TEST_F(SequenceTest, AYoyoSequencePlaysItsTimelineBackwardsToItsStart) {
    float x = 0.f;
    Sequence sequence = Tweens::CreateSequence()
                            .Append(FloatTo(x, 1.f, 0.5f))
                            .Append(FloatTo(x, 2.f, 0.5f))
                            .SetLoops(2, LoopType::Yoyo);
    // At 1.25 s the way back has covered 0.25 s, which puts the timeline at 0.75 and x at 1.5. At
    // 1.75 s the timeline is at 0.25 and x at 0.5.
    StepFrames(75);
    EXPECT_NEAR(x, 1.5f, 1e-3f);
    StepFrames(30);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    StepFrames(15);
    EXPECT_EQ(x, 0.f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ASequencesEaseWarpsItsTimeline) {
    float x = 0.f;
    Tweens::CreateSequence().Append(FloatTo(x, 1.f, 1.f)).SetEase(Ease::InQuad);
    // Half the time eased by InQuad is 0.25 of the timeline, and the linear tween inside then
    // gives 0.25.
    StepFrames(30);
    EXPECT_NEAR(x, 0.25f, 1e-3f);
    StepFrames(30);
    EXPECT_EQ(x, 1.f);
}

TEST_F(SequenceTest, NestedSequencesAddTheirDurations) {
    float x = 0.f;
    float y = 0.f;
    Sequence inner = Tweens::CreateSequence().Append(FloatTo(x, 1.f, 0.25f)).Append(FloatTo(y, 1.f, 0.25f));
    Sequence outer = Tweens::CreateSequence().AppendInterval(0.5f).Append(inner);
    EXPECT_EQ(outer.Duration(), 1.0);
    // Frame 42 is 0.7 s, which is 0.2 s into the inner sequence: x is 0.2 / 0.25 = 0.8 and y has
    // not begun. At 0.8 s y has run 0.05 of its 0.25 s.
    StepFrames(42);
    EXPECT_NEAR(x, 0.8f, 1e-3f);
    EXPECT_EQ(y, 0.f);
    StepFrames(6);
    EXPECT_EQ(x, 1.f);
    EXPECT_NEAR(y, 0.2f, 1e-3f);
    StepFrames(12);
    EXPECT_EQ(y, 1.f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillingASequenceEndsItsTweensWhichCannotBeEndedAlone) {
    float x = 0.f;
    Tween child = FloatTo(x, 1.f, 1.f);
    Sequence sequence = Tweens::CreateSequence().Append(child);
    StepFrames(15);
    // Killing a nested tween only logs a warning and the tween plays on. Pausing or killing the
    // sequence does reach it.
    child.Kill();
    EXPECT_EQ(log().Count(LogLevel::Warning, "through its sequence"), 1);
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.IsPlaying());
    sequence.Pause();
    EXPECT_FALSE(child.IsPlaying());
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_NEAR(x, 0.25f, 1e-3f);
}

TEST_F(SequenceTest, KillWithCompletionWritesEveryEntrysEnd) {
    float x = 0.f;
    float y = 0.f;
    int callbacks = 0;
    Tweens::CreateSequence()
        .Append(FloatTo(x, 1.f, 1.f))
        .Append(FloatTo(y, 3.f, 1.f))
        .AppendCallback([&] { ++callbacks; })
        .Kill(true);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 3.f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SequenceTest, CompletingWithoutSequenceCallbacksSkipsTheTimelineCallbacksOnly) {
    for (bool sequenceCallbacks : {true, false}) {
        float x = 0.f;
        int timeline = 0;
        int completes = 0;
        Sequence sequence = Tweens::CreateSequence()
                                .AppendCallback([&] { ++timeline; })
                                .Append(FloatTo(x, 2.f, 1.f).OnComplete([&] { ++completes; }))
                                .InsertCallback(0.5f, [&] { ++timeline; })
                                .OnComplete([&] { ++completes; });
        // Six frames run the callback at time 0, so one call is already counted. Only the one at
        // 0.5 s depends on the flag; both OnComplete handlers run either way.
        StepFrames(6);
        sequence.Complete(sequenceCallbacks);
        EXPECT_EQ(x, 2.f);
        EXPECT_EQ(completes, 2);
        EXPECT_EQ(timeline, sequenceCallbacks ? 2 : 1);
    }
}

TEST_F(SequenceTest, StartedNestedOrKilledTweensAreRefused) {
    float x = 0.f;
    Tween running = FloatTo(x, 1.f, 1.f);
    Step();
    Tween killed = FloatTo(x, 1.f, 1.f);
    killed.Kill();
    Tween taken = FloatTo(x, 1.f, 0.5f);
    Tweens::CreateSequence().Append(taken);
    // Four refusals, one warning each: a running tween, a killed one, one already owned by another
    // sequence, and then the sequence itself. The duration stays 0 because none was added.
    Sequence sequence = Tweens::CreateSequence().Append(running).Append(killed).Append(taken);
    sequence.Append(sequence);
    EXPECT_EQ(sequence.Duration(), 0.0);
    EXPECT_EQ(log().Count(LogLevel::Warning), 4);
    Step();
    Sequence started = sequence;
    started.AppendInterval(1.f); // a sequence that has run cannot change
    EXPECT_EQ(log().Count(LogLevel::Warning), 4);
}

// Completion waits for an update even at zero length, so handlers chained on after creation are in
// place when it happens.
TEST_F(SequenceTest, AnEmptyOrCallbackOnlySequenceCompletesOnTheNextUpdate) {
    int completes = 0;
    int callbacks = 0;
    Tweens::CreateSequence().OnComplete([&] { ++completes; });
    Tweens::CreateSequence().InsertCallback(0.f, [&] { ++callbacks; }).OnComplete([&] { ++completes; });
    EXPECT_EQ(completes, 0);
    Step();
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(callbacks, 1);
}

} // namespace
} // namespace Engine::Testing
