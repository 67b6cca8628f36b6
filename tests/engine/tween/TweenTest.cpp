/*
 * Checks tweens from creation to their end: values, delays, loops, callbacks, links to objects,
 * and the ways of ending them early. Many tests put a linear tween on a local through FloatTo,
 * chain its settings on the returned handle, step frames of a sixtieth of a second, and compare
 * the local with a value worked out by hand. In-between values are compared with a tolerance, end
 * values mostly exactly, because a finished tween must land on its end without rounding error. The
 * locals are captured by reference and have to outlive the tweens that write them.
 */
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/TweenBuilder.hpp"
#include "engine/tween/Tweens.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

class TweenTest : public HeadlessRuntimeTest {
protected:
    // A linear float tween from `value`'s value at its start to `end`.
    Tween FloatTo(float& value, float end, float duration) {
        // The ease is set explicitly because the default one is not linear, and the expected
        // values below are plain fractions of the way. Both lambdas keep a reference to `value`.
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, AOneSecondTweenEndsOnTheSixtiethFrameAndCompletesOnce) {
    float value = 0.f;
    int completes = 0;
    Tween tween = FloatTo(value, 10.f, 1.f).OnComplete([&] { ++completes; });
    // One frame short of the end, so the value is 59/60 of the way, about 9.833, and nothing has
    // completed yet.
    StepFrames(59);
    EXPECT_NEAR(value, 10.f * 59.f / 60.f, 1e-3f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completes, 0);
    Step();
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
    // Further frames must neither write the value nor complete the tween again.
    StepFrames(10);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EveryValueKindMovesHalfwayAndEndsExactly) {
    int count = 0;
    Vector2 flat;
    Vector3 point;
    Color color(0.f, 0.f, 0.f, 0.f);
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.f).SetEase(Ease::Linear);
    Tweens::To([&] { return flat; }, [&](Vector2 v) { flat = v; }, Vector2(2.f, -4.f), 1.f).SetEase(Ease::Linear);
    Tweens::To([&] { return point; }, [&](Vector3 v) { point = v; }, Vector3(1.f, 2.f, 3.f), 1.f).SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color v) { color = v; }, Color(1.f, 0.5f, 0.25f, 1.f), 1.f)
        .SetEase(Ease::Linear);
    // Half of the second: each component has covered half its way, for instance flat.y from 0 to
    // -2 of -4, and color.g from 0 to 0.25 of 0.5.
    StepFrames(30);
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(flat.x, 1.f, 1e-4f);
    EXPECT_NEAR(flat.y, -2.f, 1e-4f);
    EXPECT_NEAR(point.z, 1.5f, 1e-4f);
    EXPECT_NEAR(color.g, 0.25f, 1e-4f);
    StepFrames(30);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(flat.y, -4.f);
    EXPECT_EQ(point.x, 1.f);
    EXPECT_EQ(point.z, 3.f);
    EXPECT_EQ(color.b, 0.25f);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndAppliesToNewTweens) {
    float eased = 0.f;
    float linear = 0.f;
    Tweens::To([&] { return eased; }, [&](float v) { eased = v; }, 1.f, 1.f);
    // Set between the two creations: the tween already made keeps its ease, and only the later one
    // becomes linear.
    Tweens::defaultEase(Ease::Linear);
    Tweens::To([&] { return linear; }, [&](float v) { linear = v; }, 1.f, 1.f);
    StepFrames(30);
    // OutQuad halfway is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(eased, 0.75f, 1e-4f);
    EXPECT_NEAR(linear, 0.5f, 1e-4f);
}

TEST_F(TweenTest, EasesThatSwingPastTheirEndsAreNotClipped) {
    for (Ease ease : {Ease::InBack, Ease::OutBack, Ease::InElastic, Ease::OutElastic}) {
        SCOPED_TRACE(static_cast<int>(ease));
        float value = 0.f;
        Color color(1.f, 1.f, 1.f, 0.f);
        Tween move = FloatTo(value, 10.f, 1.f).SetEase(ease);
        Tweens::Fade([&] { return color; }, [&](Color c) { color = c; }, 1.f, 1.f).SetEase(ease);
        float lowest = 0.f;
        float highest = 0.f;
        float lowestAlpha = 0.f;
        float highestAlpha = 0.f;
        // The swing exists only in mid-flight, so the extremes are gathered frame by frame. The
        // fade has the same duration and ends in the same frame as the move.
        while (move.IsActive()) {
            Step();
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            lowestAlpha = std::min(lowestAlpha, color.a);
            highestAlpha = std::max(highestAlpha, color.a);
        }
        // Some of these curves dip below the start and others rise above the end, so either side
        // counts. The margin is one hundredth of the range: 0.1 of 10 here, 0.01 of 1 for the
        // alpha.
        EXPECT_TRUE(lowest < -0.1f || highest > 10.1f);
        EXPECT_TRUE(lowestAlpha < -0.01f || highestAlpha > 1.01f);
        EXPECT_EQ(value, 10.f);
        EXPECT_EQ(color.a, 1.f);
    }
}

TEST_F(TweenTest, ADelayHoldsTheTweenAndItsStartValueIsReadWhenItBegins) {
    float value = 0.f;
    int starts = 0;
    FloatTo(value, 10.f, 0.5f).SetDelay(0.5f).OnStart([&] { ++starts; });
    StepFrames(10);
    EXPECT_EQ(value, 0.f);
    value = 4.f; // changed during the delay: the tween starts from here
    // 29 frames in all, one short of the 30 that the delay lasts.
    StepFrames(19);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, 4.f);
    StepFrames(16); // 0.25 s into the tween
    EXPECT_EQ(starts, 1);
    // Halfway from 4 to 10. The tolerance stays below one frame's move, which is 6 / 30 = 0.2.
    EXPECT_NEAR(value, 7.f, 0.15f);
    StepFrames(20);
    EXPECT_EQ(value, 10.f);
}

TEST_F(TweenTest, IndependentUpdateRunsWhileTimeIsFrozen) {
    float scaled = 0.f;
    float unscaled = 0.f;
    FloatTo(scaled, 1.f, 0.5f);
    // SetUpdate(true) puts the tween on unscaled time, so the 30 frozen frames below cover its
    // whole duration.
    FloatTo(unscaled, 1.f, 0.5f).SetUpdate(true);
    Time::timeScale(0.f);
    StepFrames(30);
    Time::timeScale(1.f);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(unscaled, 1.f);
}

TEST_F(TweenTest, ZeroNegativeAndUndefinedDurationsCompleteOnTheNextUpdate) {
    // NaN fails every ordered comparison, so a check for a duration of zero or less would not
    // catch it by itself.
    for (float duration : {0.f, -1.f, std::nanf("")}) {
        SCOPED_TRACE(duration);
        float value = 0.f;
        int completes = 0;
        int steps = 0;
        Tween tween =
            FloatTo(value, 5.f, duration).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        EXPECT_EQ(tween.Duration(), 0.0);
        // Even without a duration the end is not written at creation but by the next update.
        EXPECT_EQ(value, 0.f);
        Step();
        EXPECT_EQ(value, 5.f);
        // All three loops are played within the one update, each with its step callback, and the
        // completion follows once.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, AZeroDurationTweenWithoutEndPlaysOneLoopPerUpdate) {
    float value = 0.f;
    int steps = 0;
    // Playing every loop at once, as a finite zero-length tween does, would never return here, so
    // an endless one gets one loop per update.
    Tween tween = FloatTo(value, 1.f, 0.f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    StepFrames(3);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopCountsBelowOneOtherThanEndlessPlayOnce) {
    for (int loops : {0, -2, -100}) {
        float value = 0.f;
        // Only -1 means endless. The other values below one count as a single loop, which the
        // total duration of 0.25 s shows.
        Tween tween = FloatTo(value, 1.f, 0.25f).SetLoops(loops);
        EXPECT_EQ(tween.Duration(), 0.25);
        StepFrames(15);
        EXPECT_EQ(value, 1.f);
        EXPECT_FALSE(tween.IsActive());
    }
}

// What a 0 -> 1 tween of three 0.5 s loops must show for one loop type, at two moments.
struct LoopCase {
    LoopType type;
    const char* name;
    float atSecondLoopThird; // after 40 frames of 0.5 s loops: a third into the second loop
    float end;               // after all three loops
};

TEST_F(TweenTest, LoopTypesShapeEveryLoopAfterTheFirst) {
    // Frame 40 is 10 of 30 frames into the second loop. Restart begins again at 0 and is at 1/3;
    // Yoyo runs back from 1 and is at 1 - 1/3 = 2/3; Incremental goes on from 1 and is at 1 + 1/3
    // = 4/3.
    const LoopCase cases[] = {
        {LoopType::Restart, "Restart", 1.f / 3.f, 1.f},
        {LoopType::Yoyo, "Yoyo", 2.f / 3.f, 1.f},
        {LoopType::Incremental, "Incremental", 4.f / 3.f, 3.f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.f;
        int steps = 0;
        int completes = 0;
        FloatTo(value, 1.f, 0.5f).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        StepFrames(40);
        EXPECT_NEAR(value, c.atSecondLoopThird, 1e-3f);
        // Only the first loop has ended by now.
        EXPECT_EQ(steps, 1);
        // Completes the 90 frames of three loops. Yoyo's third loop runs forward again, so it ends
        // on 1, while Incremental has added 1 three times.
        StepFrames(50);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, AYoyoWithAnEvenLoopCountEndsOnItsStart) {
    float value = 2.f;
    // The second loop runs from 7 back to 2, and 30 frames cover both; the test steps one more.
    FloatTo(value, 7.f, 0.25f).SetLoops(2, LoopType::Yoyo);
    StepFrames(31);
    EXPECT_EQ(value, 2.f);
}

TEST_F(TweenTest, AnEndlessLoopRunsUntilKilledAndKillLeavesItsValue) {
    float value = 0.f;
    int steps = 0;
    int kills = 0;
    int completes = 0;
    Tween tween = FloatTo(value, 1.f, 0.5f)
                      .SetLoops(-1)
                      .OnStepComplete([&] { ++steps; })
                      .OnKill([&] { ++kills; })
                      .OnComplete([&] { ++completes; });
    // The duration covers all loops, so without a last loop it is infinite.
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // 20 loops of 30 frames and then 15 more, which leaves the value halfway through loop 21.
    StepFrames(615);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(steps, 20);
    tween.Kill();
    const float left = value;
    StepFrames(10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, left);
    EXPECT_NEAR(left, 0.5f, 1e-3f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
}

// One way of ending a tween and what it must leave behind.
struct EndCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*end)(Tween&);
    float value; // after ending halfway through a 0 -> 10 tween
    int completes;
};

TEST_F(TweenTest, KillCompleteAndKillWithCompletionEndTheTweenTheirWay) {
    // Two separate effects are told apart: writing the end value and running the complete
    // callback. Kill does neither, Kill(true) and Complete do both, and KillWithCompleteCallback
    // runs the callback but leaves the value at 5.
    const EndCase cases[] = {
        {"Kill", [](Tween& t) { t.Kill(); }, 5.f, 0},
        {"Kill(complete)", [](Tween& t) { t.Kill(true); }, 10.f, 1},
        {"Complete", [](Tween& t) { t.Complete(); }, 10.f, 1},
        {"KillWithCompleteCallback", [](Tween& t) { t.KillWithCompleteCallback(); }, 5.f, 1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.f;
        int completes = 0;
        int kills = 0;
        Tween tween = FloatTo(value, 10.f, 1.f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        StepFrames(30);
        c.end(tween);
        EXPECT_NEAR(value, c.value, 1e-3f);
        EXPECT_EQ(completes, c.completes);
        // The kill callback runs for every way of ending, completion included.
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(tween.IsActive());
        c.end(tween); // a second end does nothing
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(completes, c.completes);
    }
}

TEST_F(TweenTest, CompletingATweenThatNeverRanStartsItAndWritesItsEnd) {
    float value = 3.f;
    int starts = 0;
    // Completing skips the delay but still reads the start value, 3, first. Each loop then adds 8
    // - 3 = 5, so the end is 3 + 3 * 5 = 18.
    FloatTo(value, 8.f, 1.f).SetDelay(2.f).SetLoops(3, LoopType::Incremental).OnStart([&] { ++starts; }).Complete();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(value, 18.f);
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayResumesIt) {
    float value = 0.f;
    Tween tween = FloatTo(value, 1.f, 1.f);
    StepFrames(30);
    tween.Pause();
    const float held = value;
    // As long as the half that is left: if paused time counted, the tween would end here.
    StepFrames(30);
    EXPECT_EQ(value, held);
    EXPECT_TRUE(tween.IsActive());
    // A paused tween is still active; it is only not playing.
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    StepFrames(30);
    EXPECT_EQ(value, 1.f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksRunInTheirOrder) {
    std::vector<std::string> trace;
    float value = 0.f;
    // 0.03 s is 1.8 frames: the first frame starts and updates, the second updates once more and
    // then ends the loop, the tween and its life in that order.
    FloatTo(value, 1.f, 0.03f) // longer than one frame, shorter than two
        .OnStart([&] { trace.push_back("start"); })
        .OnUpdate([&] { trace.push_back("update"); })
        .OnStepComplete([&] { trace.push_back("step"); })
        .OnComplete([&] { trace.push_back("complete"); })
        .OnKill([&] { trace.push_back("kill"); });
    StepFrames(4);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, ACallbackMayReplaceItselfKillOthersAndStartNewTweens) {
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    Tween other = FloatTo(b, 1.f, 1.f);
    Tween late;
    Tween first = FloatTo(a, 1.f, 1.f);
    first.OnUpdate([&] {
        // The callback clears its own slot while it is running, so its captures must stay alive
        // for the two lines below. It also keeps the second Step from starting another tween on
        // `c`.
        first.OnUpdate({});
        other.Kill();
        late = FloatTo(c, 1.f, 1.f);
    });
    Step();
    EXPECT_FALSE(other.IsActive());
    EXPECT_TRUE(late.IsActive());
    EXPECT_EQ(c, 0.f); // started by a callback of this frame's pass: runs from the next frame
    Step();
    EXPECT_GT(c, 0.f);
}

TEST_F(TweenTest, ASetterThatThrowsIsLoggedAndKilledWhileTheFrameGoesOn) {
    float value = 0.f;
    int kills = 0;
    Tween failing =
        Tweens::To([] { return 0.f; }, [](float) { throw std::runtime_error("setter refused"); }, 1.f, 1.f).OnKill([&] {
            ++kills;
        });
    Tween healthy = FloatTo(value, 1.f, 1.f);
    // The first write throws. The other tween must still move in this same frame, so the exception
    // may not leave the update pass.
    Step();
    EXPECT_EQ(log().Count(LogLevel::Error, "setter refused"), 1);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_GT(value, 0.f);
    // A tween left alive would throw again in each frame and raise the count in the log.
    StepFrames(5);
    EXPECT_EQ(log().Count(LogLevel::Error, "setter refused"), 1);
    EXPECT_TRUE(healthy.IsActive());
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObjectWithoutTouchingIt) {
    SceneObject& holder = SceneObject::Create("holder");
    int writes = 0;
    int kills = 0;
    int completes = 0;
    // The setter only counts, so a write made after the object is gone shows up as a number.
    Tween tween = Tweens::To([] { return 0.f; }, [&](float) { ++writes; }, 1.f, 1.f)
                      .SetLink(holder)
                      .OnKill([&] { ++kills; })
                      .OnComplete([&] { ++completes; });
    StepFrames(5);
    Destroy(holder);
    Step(); // the destroy takes effect at the end of this frame
    const int before = writes;
    // The link is looked at when tweens update, and this frame's update came before the object
    // went.
    EXPECT_TRUE(tween.IsActive());
    // This update finds the object gone and ends the tween before any write; that counts as a
    // kill, not as a completion.
    Step();
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, PauseWhileInactiveHoldsALinkedTweenWhileItsObjectIsOff) {
    SceneObject& holder = SceneObject::Create("holder");
    float paused = 0.f;
    float running = 0.f;
    FloatTo(paused, 1.f, 1.f).SetLink(holder, LinkBehaviour::PauseWhileInactive);
    // Without a behaviour given, the link only ends the tween with its object and does not pause
    // it.
    FloatTo(running, 1.f, 1.f).SetLink(holder);
    StepFrames(15);
    holder.SetActive(false);
    // 45 frames so far: the running tween has used them all (0.75), the paused one only the first
    // 15 (0.25).
    StepFrames(30);
    EXPECT_NEAR(paused, 0.25f, 1e-3f);
    EXPECT_NEAR(running, 0.75f, 1e-3f);
    holder.SetActive(true);
    // The paused tween needs exactly these 45 frames to make up its 60.
    StepFrames(45);
    EXPECT_EQ(paused, 1.f);
}

TEST_F(TweenTest, TransformTweensReachTheirEndsAndDieWithTheirTransform) {
    SceneObject& mover = SceneObject::Create("mover");
    Transform& t = mover.transform();
    Tweens::Move(t, Vector3(1.f, 2.f, 3.f), 0.5f);
    Tweens::Scale(t, 2.f, 0.5f);
    Tweens::LocalRotate(t, Vector3(0.f, 90.f, 0.f), 0.5f);
    StepFrames(30);
    EXPECT_EQ(t.position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(t.localScale(), Vector3(2.f, 2.f, 2.f));
    EXPECT_NEAR(t.localEulerAngles().y, 90.f, 1e-3f);

    // No SetLink here: transform tweens are tied to their transform by themselves.
    Tween orphan = Tweens::LocalMove(t, Vector3::zero, 1.f);
    Step();
    Destroy(mover);
    // The first frame ends with the object's destruction, the second ends the tween. `t` must not
    // be used after this.
    StepFrames(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
    Color color(1.f, 0.5f, 0.f, 1.f);
    // The setter takes a whole colour, so each write has to start from a fresh read of the getter.
    // A colour kept from the start would put the red channel back to 1.
    Tweens::Fade([&] { return color; }, [&](Color c) { color = c; }, 0.f, 0.5f).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_NEAR(color.a, 0.5f, 1e-3f);
    color.r = 0.2f; // another writer's change to the other channels is kept
    StepFrames(15);
    EXPECT_EQ(color.a, 0.f);
    EXPECT_EQ(color.r, 0.2f);
    EXPECT_EQ(color.g, 0.5f);
}

// A punch and whether its scale is expected to dip below the start on the way.
struct PunchCase {
    Vector3 start;
    Vector3 punch;
    float duration;
    int vibrato;
    float elasticity;
    bool swingsBelowStart;
};

TEST_F(TweenTest, APunchSwingsAroundItsStartAndEndsExactlyOnIt) {
    // Only the second case swings below its start. The first is too short and has too little
    // vibrato for a backswing, the third has no elasticity, and the last has no duration.
    const PunchCase cases[] = {
        {Vector3::one, Vector3(0.15f, 0.15f, 0.15f), 0.15f, 1, 1.f, false},
        {Vector3(2.f, 3.f, 4.f), Vector3(0.5f, 0.25f, 1.f), 1.f, 10, 1.f, true},
        {Vector3(2.f, 3.f, 4.f), Vector3(0.5f, 0.25f, 1.f), 1.f, 10, 0.f, false},
        {Vector3::one, Vector3(0.3f, 0.3f, 0.3f), 0.f, 10, 1.f, false},
    };
    for (const PunchCase& c : cases) {
        // Duration and vibrato joined into one number: 0.15 s with a vibrato of 1 shows as 16.
        SCOPED_TRACE(c.duration * 100.f + static_cast<float>(c.vibrato));
        SceneObject& body = SceneObject::Create("body");
        body.transform().localScale(c.start);
        Tween punch = Tweens::PunchScale(body.transform(), c.punch, c.duration, c.vibrato, c.elasticity);
        // Only z is followed; in all the cases its punch is at least as strong as that of x and y.
        float highest = c.start.z;
        float lowest = c.start.z;
        while (punch.IsActive()) {
            Step();
            highest = std::max(highest, body.transform().localScale().z);
            lowest = std::min(lowest, body.transform().localScale().z);
        }
        const Vector3 end = body.transform().localScale();
        // Exact on each axis: a remainder would add up when an object is punched again and again.
        EXPECT_EQ(end.x, c.start.x);
        EXPECT_EQ(end.y, c.start.y);
        EXPECT_EQ(end.z, c.start.z);
        // With no duration there is no frame in which to swing. Half the strength is asked for
        // because frames sample the curve and can miss its peak.
        if (c.duration > 0.f) {
            EXPECT_GT(highest, c.start.z + c.punch.z * 0.5f);
        }
        EXPECT_EQ(lowest < c.start.z - 1e-4f, c.swingsBelowStart);
        Destroy(body);
    }
}

TEST_F(TweenTest, APunchPeaksAtItsFullStrengthFirstAndRestsAtItsEnds) {
    const Vector3 punch(1.f, 2.f, 3.f);
    EXPECT_EQ(TweenFactory::PunchOffset(punch, 4, 1.f, 0.f), Vector3::zero);
    EXPECT_EQ(TweenFactory::PunchOffset(punch, 4, 1.f, 1.f), Vector3::zero);
    // With four segments, a quarter of the way is the end of the first one, where the offset
    // equals the punch itself.
    EXPECT_EQ(TweenFactory::PunchOffset(punch, 4, 1.f, 0.25f), punch);
    // The backswing of the second segment is weaker and opposite.
    const Vector3 back = TweenFactory::PunchOffset(punch, 4, 0.5f, 0.5f);
    // The elasticity of 0.5 halves the backswing and the decay leaves two thirds of it: -3 * 0.5 *
    // 2 / 3 = -1.
    EXPECT_NEAR(back.z, -3.f * 0.5f * 2.f / 3.f, 1e-5f);
}

TEST_F(TweenTest, KillAllKillsOnlyTheTweensOfItsOwnFacade) {
    float a = 0.f;
    float b = 0.f;
    float built = 0.f;
    Tween first = FloatTo(a, 1.f, 1.f);
    // The appended tween now belongs to the sequence, so KillAll below counts the two as one and
    // returns 2, not 3.
    Sequence sequence = Tweens::CreateSequence().Append(FloatTo(b, 1.f, 1.f));
    TweenBuilderHandle builder = TweenBuilder<float>::Create(0.f, 1.f, 1.f).Bind([&](float v) { built = v; });
    Step();
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(builder.IsActive());
    // The builder's tween must not only be reported active but also go on moving.
    const float before = built;
    Step();
    EXPECT_GT(built, before);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(TweenBuilderHandle::ActiveCount(), 1);

    // The other direction: CancelAll must leave the tweens of Tweens alone.
    Tween survivor = FloatTo(a, 0.f, 1.f);
    EXPECT_EQ(TweenBuilderHandle::CancelAll(), 1);
    EXPECT_FALSE(builder.IsActive());
    EXPECT_TRUE(survivor.IsActive());
}

TEST_F(TweenTest, KillAllWithCompletionWritesEveryEndValue) {
    float a = 0.f;
    float b = 0.f;
    int completes = 0;
    FloatTo(a, 2.f, 1.f).OnComplete([&] { ++completes; });
    // An endless tween has no last loop to jump to, yet it completes here on its end value of 3.
    FloatTo(b, 3.f, 1.f).SetLoops(-1).OnComplete([&] { ++completes; });
    StepFrames(10);
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_EQ(a, 2.f);
    EXPECT_EQ(b, 3.f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, KillAllFromInsideACallbackEndsEveryTween) {
    float a = 0.f;
    float b = 0.f;
    // KillAll runs in the middle of the update pass: it ends the tween whose callback is running
    // and one that has not had its turn yet, which is why `b` is never written.
    Tween killer = FloatTo(a, 1.f, 1.f).OnUpdate([] { Tweens::KillAll(); });
    Tween other = FloatTo(b, 1.f, 1.f);
    Step();
    EXPECT_FALSE(killer.IsActive());
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(b, 0.f);
}

TEST_F(TweenTest, FinishedListenersLearnOnceHowATweenEnded) {
    float value = 0.f;
    std::vector<bool> ends;
    Tween completing = FloatTo(value, 1.f, 0.1f);
    completing.AddFinishedListener([&](bool completed) { ends.push_back(completed); });
    Tween killed = FloatTo(value, 1.f, 1.f);
    killed.AddFinishedListener([&](bool completed) { ends.push_back(completed); });
    Tween removed = FloatTo(value, 1.f, 0.1f);
    // The id returned by adding is what removing takes. This tween completes within the 10 frames
    // too, but its listener must add nothing.
    removed.RemoveFinishedListener(removed.AddFinishedListener([&](bool) { ends.push_back(false); }));
    StepFrames(10);
    killed.Kill();
    // A second kill must not report the end again.
    killed.Kill();
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
    // An ended tween takes no listener and answers with the id 0.
    EXPECT_EQ(killed.AddFinishedListener([](bool) {}), 0u);
}

TEST_F(TweenTest, HandlesOfEndedRuntimesOrOfNothingDoNothing) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill();
    none.Complete();
    // Setters on an empty handle can still be chained, and its duration reads as zero.
    EXPECT_EQ(none.SetLoops(3).Duration(), 0.0);

    float value = 0.f;
    Tween old = FloatTo(value, 1.f, 1.f);
    // The handle outlives the runtime that owned its tween. It must notice this, so that Complete
    // no longer writes 1 to `value`.
    RestartRuntime();
    EXPECT_FALSE(old.IsActive());
    old.Complete();
    EXPECT_EQ(value, 0.f);
}

} // namespace
} // namespace Engine::Testing
