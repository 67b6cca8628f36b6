/*
 * Drives coroutine tasks frame by frame and checks when they suspend, resume, fail and end. A task
 * runs at once up to its first wait; after that, progress happens inside Step, so the tests count
 * frames to pin down the moment of completion. Errors and cancellation are kept in the task and
 * come out through GetResult, an awaiting task or the log. The last test runs without a runtime,
 * where frame waits have nothing to drive them.
 */
#include "engine/async/Task.hpp"
#include "engine/async/CancellationTokenSource.hpp"
#include "engine/async/DestroyCancellation.hpp"
#include "engine/async/FrameWaits.hpp"
#include "engine/async/TaskCombinators.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/async/TaskScheduler.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using TaskTest = HeadlessRuntimeTest;

// The token is copied into the coroutine, but steps remains a reference, so the caller's vector
// has to outlive the task.
Task<void> DelayThenMark(float seconds, CancellationToken token, std::vector<std::string>& steps) {
    steps.push_back("before");
    co_await Async::Delay(seconds, token);
    steps.push_back("after");
}

TEST_F(TaskTest, StartsEagerlyAndRunsToItsFirstSuspension) {
    std::vector<std::string> steps;
    Task<void> task = DelayThenMark(0.1f, {}, steps);
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
}

TEST_F(TaskTest, HalfSecondDelayCompletesOnTheThirtiethFrame) {
    std::vector<std::string> steps;
    Task<void> task = DelayThenMark(0.5f, {}, steps);
    // Frames last 1/60 s, so 0.5 s is 30 frames and the delay must still be pending after 29.
    StepFrames(29);
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(steps.back(), "after");
}

TEST_F(TaskTest, DelayFollowsTimeScaleUnlessIgnored) {
    Time::timeScale(0.5f);
    Task<void> scaled = Async::Delay(0.5f);
    Task<void> unscaled = Async::Delay(0.5f, {}, true);
    // At half speed, 30 frames advance scaled time by 0.25 s and unscaled time by 0.5 s; the
    // scaled delay needs 60 frames.
    StepFrames(30);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    StepFrames(30);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, CancelledDelayEndsWithTheCancellationErrorAndRunsNothingAfter) {
    std::vector<std::string> steps;
    CancellationTokenSource source;
    Task<void> task = DelayThenMark(0.5f, source.Token(), steps);
    StepFrames(10);
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted()); // cancellation is seen at the next test, on the frame loop
    Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.GetResult(), OperationCanceledError);
    StepFrames(30);
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
}

TEST_F(TaskTest, AlreadyCancelledTokenCancelsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    // An initializer list gives const access to its elements, so it holds pointers here, and each
    // task is deleted by hand. No Step is made: the cancelled token wins at once, even over a
    // condition that is already true.
    for (Task<void>* task : {new Task<void>(Async::Delay(1.f, source.Token())),
                             new Task<void>(Async::WaitUntil([] { return true; }, source.Token())),
                             new Task<void>(Async::NextFrame(source.Token()))}) {
        EXPECT_TRUE(task->IsCanceled());
        delete task;
    }
}

TEST_F(TaskTest, WaitUntilFirstTestsAtTheNextUpdateThenOncePerFrame) {
    int tests = 0;
    bool open = false;
    Task<void> task = Async::WaitUntil([&] {
        ++tests;
        return open;
    });
    EXPECT_EQ(tests, 0); // not within the call, even though it would pass
    Step();
    EXPECT_EQ(tests, 1);
    Step();
    EXPECT_EQ(tests, 2);
    open = true;
    Step();
    EXPECT_EQ(tests, 3);
    EXPECT_TRUE(task.IsCompleted());
    // A finished wait must be gone from the loop, so the count stays at 3.
    StepFrames(2);
    EXPECT_EQ(tests, 3);
}

TEST_F(TaskTest, WaitUntilEndsWithCancellationAtTheFirstTestAfterIt) {
    int tests = 0;
    CancellationTokenSource source;
    Task<void> task = Async::WaitUntil(
        [&] {
            ++tests;
            return false;
        },
        source.Token());
    Step();
    source.Cancel();
    Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(tests, 1); // the cancelled test does not ask the predicate again
}

TEST_F(TaskTest, WaitUntilPredicateErrorFaultsTheTask) {
    Task<void> task = Async::WaitUntil([]() -> bool { throw std::runtime_error("broken"); });
    // The error is stored in the task; it must not escape from the frame loop.
    Step();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
}

TEST_F(TaskTest, FrameWaitsCompleteOnTheirFrame) {
    struct Case {
        const char* name;
        std::function<Task<void>()> start;
        int frames; // frames stepped until completion
    };
    // The WaitWhile predicate is true for n = 1, 2 and 3 and false at 4, hence four frames. It
    // refers to the n inside the stored function, which stays alive because the cases are not
    // copied while the task runs.
    const std::vector<Case> cases{
        {"NextFrame", [] { return Async::NextFrame(); }, 1},
        {"Yield", [] { return Async::Yield(); }, 1},
        {"DelayFrame(3)", [] { return Async::DelayFrame(3); }, 3},
        {"WaitWhile", [n = 0]() mutable { return Async::WaitWhile([&n] { return ++n < 4; }); }, 4},
    };
    for (const Case& c : cases) {
        Task<void> task = c.start();
        int frames = 0;
        // The limit of 10 turns a wait that never ends into a failed comparison.
        while (!task.IsCompleted() && frames < 10) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.name;
    }
    EXPECT_TRUE(Async::DelayFrame(0).IsCompleted());
}

TEST_F(TaskTest, FixedStepPhaseWaitsCountPhysicsSteps) {
    int steps = 0;
    // The predicate counts its own calls and is true at exactly 5, so steps also shows that it is
    // not tested again in the sixth frame.
    Task<void> task = Async::WaitUntil([&] { return ++steps == 5; }, {}, FramePhase::BeforeFixedStep);
    StepFrames(6); // 0.1 s: five 0.02 s steps
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(steps, 5);
}

Task<int> Add(int a, int b) {
    co_await Async::NextFrame();
    co_return a + b;
}

// Each Add takes one frame and the second starts after the first has ended, so the chain needs
// two: 1 + 2 = 3, then 3 + 10 = 13. This holds because the awaiting coroutine resumes in the same
// frame in which Add ends.
Task<int> Chain() {
    const int first = co_await Add(1, 2);
    const int second = co_await Add(first, 10);
    co_return second;
}

TEST_F(TaskTest, AwaitingTasksFromTasksPassesResults) {
    Task<int> task = Chain();
    StepFrames(1);
    EXPECT_FALSE(task.IsCompleted());
    StepFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 13);
}

// The pointer is kept across a frame, not the text, so the message must still exist by then; the
// literals passed here do.
Task<void> Throws(const char* message) {
    co_await Async::NextFrame();
    throw std::runtime_error(message);
}

TEST_F(TaskTest, ErrorsPropagateToTheAwaiter) {
    // The string is a parameter and not a capture, because a lambda coroutine's captures live in
    // the lambda object, not in the coroutine's own state.
    auto outer = [](std::string& caught) -> Task<void> {
        try {
            co_await Throws("inner failure");
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
    };
    std::string caught;
    Task<void> task = outer(caught);
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(caught, "inner failure");
}

TEST_F(TaskTest, ForgetLogsErrorsButNotCancellation) {
    CancellationTokenSource source;
    Throws("forgotten failure").Forget();
    Async::Delay(1.f, source.Token()).Forget();
    source.Cancel();
    StepFrames(2);
    EXPECT_EQ(log().Count(LogLevel::Error, "forgotten failure"), 1);
    // Counts errors of any text, so a logged cancellation would make this 2.
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

TEST_F(TaskTest, DroppedRunningTaskRunsOnAsIfForgotten) {
    bool ran = false;
    auto body = [](bool& flag) -> Task<void> {
        co_await Async::NextFrame();
        flag = true;
    };
    { Task<void> dropped = body(ran); }
    Step();
    EXPECT_TRUE(ran);
    // Once it has ended, the scheduler must let go of the dropped task.
    EXPECT_EQ(runtime().System<TaskScheduler>().DetachedTaskCount(), 0u);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndRethrowsTheFirstError) {
    std::vector<Task<void>> tasks;
    tasks.push_back(Async::DelayFrame(1));
    tasks.push_back(Async::DelayFrame(3));
    Task<void> all = Async::WhenAll(std::move(tasks));
    StepFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    Step();
    EXPECT_EQ(all.Status(), TaskStatus::Succeeded);

    // The failing task ends on frame 1 and the other on frame 2, and the combined task must not
    // end before both.
    Task<void> failing = Async::WhenAll(Throws("first"), Async::DelayFrame(2));
    Step();
    EXPECT_FALSE(failing.IsCompleted()); // the error waits for the other task
    Step();
    EXPECT_TRUE(failing.IsFaulted());

    std::vector<Task<int>> values;
    values.push_back(Add(1, 1));
    values.push_back(Add(2, 2));
    Task<std::vector<int>> sums = Async::WhenAll(std::move(values));
    Step();
    // Results stand in the order in which the tasks were passed.
    EXPECT_EQ(sums.GetResult(), (std::vector<int>{2, 4}));
}

TEST_F(TaskTest, WhenAnyGivesTheIndexOfTheFirstToEnd) {
    // The shorter delay is second, so the expected index 1 cannot come from simply reporting the
    // first entry.
    std::vector<Task<void>> tasks;
    tasks.push_back(Async::DelayFrame(5));
    tasks.push_back(Async::DelayFrame(2));
    Task<int> any = Async::WhenAny(std::move(tasks));
    StepFrames(3); // the winner ends on frame 2; the awaiter resumes at the next phase run
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1);
}

TEST_F(TaskTest, SuppressCancellationThrowTellsWhetherItWasCancelled) {
    CancellationTokenSource source;
    // The result is true for a cancelled task and false for a finished one; a task with a value
    // gives both as a pair. Other errors are not suppressed and still fault the outer task.
    Task<bool> cancelled = Async::SuppressCancellationThrow(Async::Delay(1.f, source.Token()));
    Task<bool> finished = Async::SuppressCancellationThrow(Async::NextFrame());
    Task<std::pair<bool, int>> value = Async::SuppressCancellationThrow(Add(2, 3));
    source.Cancel();
    Step();
    EXPECT_TRUE(cancelled.GetResult());
    EXPECT_FALSE(finished.GetResult());
    EXPECT_EQ(value.GetResult(), (std::pair<bool, int>{false, 5}));
    Task<bool> failed = Async::SuppressCancellationThrow(Throws("not a cancellation"));
    Step();
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(TaskTest, CompletionSourceResumesAwaitersOnTheFrameLoopNotInsideTheCall) {
    TaskCompletionSource<int> source;
    int seen = 0;
    // Takes the task by value, so the coroutine itself holds what it awaits.
    auto waiter = [](Task<int> task, int& out) -> Task<void> { out = co_await task; };
    Task<void> task = waiter(source.GetTask(), seen);
    EXPECT_TRUE(source.TrySetResult(7));
    // The first result stands: the second attempt reports false and the awaiter still gets 7.
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_EQ(seen, 0);
    Step();
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(task.IsCompleted());
}

// The source goes out of scope without a result, and cancelling its task keeps awaiters from
// waiting forever.
TEST_F(TaskTest, AbandonedCompletionSourceCancelsItsAwaiters) {
    Task<void> task;
    {
        TaskCompletionSource<void> source;
        task = source.GetTask();
    }
    Step();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TaskTest, DestroyTokenIsCancelledWhenTheObjectIsDestroyed) {
    SceneObject& owner = SceneObject::Create("owner");
    CancellationToken token = GetCancellationTokenOnDestroy(owner);
    std::vector<std::string> steps;
    Task<void> task = DelayThenMark(5.f, token, steps);
    Step();
    EXPECT_FALSE(token.IsCancellationRequested());
    Destroy(owner);
    // This step destroys the object and cancels the token; the delay notices at its next test,
    // which is why another step follows.
    Step();
    EXPECT_TRUE(token.IsCancellationRequested());
    Step();
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TaskTest, DestroyTokenOfAnObjectBeingDestroyedIsCancelledAlready) {
    SceneObject& owner = SceneObject::Create("owner");
    DestroyImmediate(owner);
    EXPECT_TRUE(GetCancellationTokenOnDestroy(owner).IsCancellationRequested()); // memory lives until frame end
}

TEST_F(TaskTest, PendingForgottenTasksAreDestroyedWithTheRuntime) {
    // Its destructor shows when the locals of the suspended coroutine are destroyed.
    struct Flag {
        bool* destroyed;
        ~Flag() { *destroyed = true; }
    };
    bool destroyed = false;
    bool resumed = false;
    auto body = [](bool* d, bool* r) -> Task<void> {
        Flag flag{d};
        co_await Async::Delay(100.f);
        *r = true;
    };
    body(&destroyed, &resumed).Forget();
    Step();
    // Ends the runtime long before the 100 s are over. The coroutine's state is destroyed without
    // being resumed, so flag goes away and the line after the wait does not run.
    EndRuntime();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
}

// Uses a plain TEST without the fixture, so no runtime is started. Delay does not throw; the
// returned task carries the error.
TEST(TaskWithoutRuntime, FrameWaitsFailClearly) {
    Task<void> task = Async::Delay(0.1f);
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.GetResult();
        // Reached if GetResult does not throw, which would otherwise pass unnoticed.
        FAIL() << "expected an error";
    } catch (const InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("runtime"), std::string::npos);
    }
    TaskCompletionSource<void> source;
    Task<void> awaiting = source.GetTask();
    EXPECT_TRUE(awaiting.IsFaulted());
}

} // namespace
} // namespace Engine::Testing
