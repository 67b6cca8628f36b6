/*
 * Runs coroutines on a component in a headless runtime and checks in which frame each step
 * happens. StartRoutine runs the body up to its first wait, and StepFrames then drives the rest.
 * Each routine writes to a trace, often with the frame number, and the tests compare that trace.
 * The other tests cover how routines end: by finishing, being stopped, losing their owner or
 * throwing.
 */
#include "engine/core/Routine.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using Trace = std::vector<std::string>;

// The coroutine frame holds only a reference to the trace, so the trace must outlive the routine.
Routine Counting(Trace& trace) {
    trace.push_back("first@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    trace.push_back("second@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds{0.1f};
    trace.push_back("after-seconds@" + std::to_string(Time::frameCount()));
}

Routine Inner(Trace& trace) {
    trace.push_back("inner-start");
    co_await NextFrame{};
    trace.push_back("inner-end");
}

Routine Outer(Trace& trace) {
    co_await Inner(trace);
    trace.push_back("outer-after-inner@" + std::to_string(Time::frameCount()));
}

struct Guard {
    Trace& trace;
    // Runs when the coroutine's locals are destroyed, so the trace shows that a stopped routine
    // was really cleaned up and not merely left suspended.
    ~Guard() { trace.push_back("frame-destroyed"); }
};

Routine Forever(Trace& trace) {
    Guard guard{trace};
    // Has no end of its own, so any end seen in a test comes from outside.
    for (;;) {
        trace.push_back("tick");
        co_await NextFrame{};
    }
}

Routine Failing() {
    // Waiting first makes the exception surface in the frame loop and not inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

class RoutineTest : public HeadlessRuntimeTest {
protected:
    Recorder& MakeOwner() { return SceneObject::Create("owner").AddComponent<Recorder>(); }
    Trace trace;
};

TEST_F(RoutineTest, FirstStepRunsInlineThenOneStepPerWait) {
    Recorder& owner = MakeOwner();
    StepFrames(1);
    RoutineHandle handle = owner.StartRoutine(Counting(trace));
    // Already recorded before any further frame, because the body runs inside StartRoutine up to
    // its first co_await.
    EXPECT_EQ(trace, Trace{"first@1"});
    EXPECT_TRUE(handle.IsRunning());
    StepFrames(1);
    EXPECT_EQ(trace.back(), "second@2");
    StepFrames(5); // 0.1 s at 60 frames per second is six frames after frame 2
    EXPECT_EQ(trace.size(), 2u);
    StepFrames(1);
    // Frame 2 plus six frames is frame 8, and with its last step done the routine no longer counts
    // as running.
    EXPECT_EQ(trace.back(), "after-seconds@8");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AwaitingANestedRoutineResumesAfterItEnds) {
    Recorder& owner = MakeOwner();
    owner.StartRoutine(Outer(trace));
    EXPECT_EQ(trace, Trace{"inner-start"});
    StepFrames(1);
    // The outer routine continues in the very frame in which the inner one ends, with no extra
    // frame lost.
    EXPECT_EQ(trace, (Trace{"inner-start", "inner-end", "outer-after-inner@1"}));
}

TEST_F(RoutineTest, WaitUntilIsFirstTestedNextFrame) {
    Recorder& owner = MakeOwner();
    // True from the start, so any delay comes from WaitUntil and not from the condition.
    bool flag = true;
    int tests = 0;
    auto routine = [&]() -> Routine {
        co_await WaitUntil{[&] {
            ++tests;
            return flag;
        }};
        trace.push_back("done@" + std::to_string(Time::frameCount()));
    };
    owner.StartRoutine(routine());
    EXPECT_EQ(tests, 0);
    StepFrames(1);
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(trace, Trace{"done@1"});
}

TEST_F(RoutineTest, StopsWhenDeactivatedDestroyedOrStopped) {
    struct Case {
        const char* how;
        std::function<void(Recorder&, RoutineHandle&)> stop;
        int ticks; // a destroy takes effect at the end of the frame, after the routines of that frame ran
    };
    // StartRoutine gives one tick and the two frames before the stop give one each, which makes 3.
    const std::vector<Case> cases{
        {"deactivate", [](Recorder& r, RoutineHandle&) { r.sceneObject().SetActive(false); }, 3},
        {"destroy", [](Recorder& r, RoutineHandle&) { Destroy(r.sceneObject()); }, 4},
        {"stop", [](Recorder& r, RoutineHandle& h) { r.StopRoutine(h); }, 3},
        {"stop all", [](Recorder& r, RoutineHandle&) { r.StopAllRoutines(); }, 3},
    };
    for (const auto& c : cases) {
        // The trace is shared by the cases, and each case gets a new owner because the previous
        // one may be inactive or destroyed.
        trace.clear();
        Recorder& owner = MakeOwner();
        RoutineHandle handle = owner.StartRoutine(Forever(trace));
        StepFrames(2);
        c.stop(owner, handle);
        StepFrames(3);
        Trace expected(c.ticks, "tick");
        // Must come last and once: the locals go after the final tick, and the further frames add
        // nothing.
        expected.push_back("frame-destroyed");
        EXPECT_EQ(trace, expected) << c.how;
        EXPECT_FALSE(handle.IsRunning()) << c.how;
    }
}

TEST_F(RoutineTest, RefusedOnAnInactiveOrDisabledComponent) {
    Recorder& owner = MakeOwner();
    owner.enabled(false);
    EXPECT_FALSE(owner.StartRoutine(Forever(trace)).IsRunning());
    owner.enabled(true);
    owner.sceneObject().SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(Forever(trace)).IsRunning());
    // An empty trace also shows that no Guard was built, so the body was never entered.
    EXPECT_TRUE(trace.empty()) << "a refused routine never runs a step";
    EXPECT_EQ(log().Count(LogLevel::Warning, "not active and enabled"), 2);
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    Recorder& owner = MakeOwner();
    RoutineHandle failing = owner.StartRoutine(Failing());
    RoutineHandle healthy = owner.StartRoutine(Forever(trace));
    // The first frame makes the failing routine throw; the second shows that the loop and the
    // other routine carry on.
    StepFrames(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(healthy.IsRunning());
    EXPECT_EQ(log().Count(LogLevel::Error, "routine failed"), 1);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    Recorder& owner = MakeOwner();
    auto routine = [&]() -> Routine {
        Guard guard{trace};
        co_await NextFrame{};
        // Deactivating stops the routine while it is itself executing. A coroutine frame may only
        // be destroyed while suspended, so the current step runs on to its next co_await and is
        // cleaned up then.
        owner.sceneObject().SetActive(false);
        trace.push_back("still running this step");
        co_await NextFrame{};
        trace.push_back("never");
    };
    owner.StartRoutine(routine());
    StepFrames(3);
    EXPECT_EQ(trace, (Trace{"still running this step", "frame-destroyed"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    Recorder& owner = MakeOwner();
    StepFrames(1);
    // A coroutine lambda must outlive its routine: its captures live in the lambda object.
    auto endOfFrame = [&]() -> Routine {
        co_await WaitForEndOfFrame{};
        trace.push_back("end@" + std::to_string(Time::frameCount()));
    };
    owner.onUpdate = [&](Recorder& self) {
        // Limited to frame 2 so that only one routine starts. It starts during that frame's
        // update, and the trace must show the same frame number.
        if (Time::frameCount() == 2) self.StartRoutine(endOfFrame());
    };
    StepFrames(1);
    EXPECT_EQ(trace, Trace{"end@2"});
}

} // namespace
} // namespace Engine::Testing
