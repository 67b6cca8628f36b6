/*
 * Checks in which frame the result of a polled job reaches a routine, with free and with busy
 * workers. PlayChain runs three jobs one after another and returns their arrival frames counted
 * from the start. The tests compare these lists under different executors and worker loads.
 */
#include "engine/core/Objects.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Time.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/JobSystem.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/HeldWorkers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

struct FillJob {
    NativeArray<int>::View values;
    int value = 0;
    void Execute() {
        for (int& slot : values)
            slot = value;
    }
};

// Polls its job once a frame, as the voxel engine's wrappers do, and notes the frame its result arrived in.
Routine AwaitFill(NativeArray<int>& values, int value, std::vector<int>& landed) {
    JobHandle handle = JobSystem::Schedule(FillJob{values, value});
    while (!handle.IsCompleted())
        co_await NextFrame{};
    // Complete is called before the array is read, even though polling has already seen the job
    // finish.
    handle.Complete();
    // The first and last slot must both hold the new value, so a partly filled array is not noted
    // as a result.
    if (values[0] == value && values[values.Length() - 1] == value) landed.push_back(Time::frameCount());
}

Routine AwaitFills(NativeArray<int>& values, std::vector<int>& landed) {
    // The next job is scheduled only after the previous routine has ended, so two jobs never write
    // the shared array at once.
    for (int value = 1; value <= 3; ++value)
        co_await AwaitFill(values, value, landed);
}

class FrameJobPollTest : public HeadlessRuntimeTest {
protected:
    // How many frames after the first job was scheduled each of three chained results arrives.
    std::vector<int> PlayChain() {
        NativeArray<int> values(4096, Allocator::Persistent);
        std::vector<int> landed;
        Recorder& owner = SceneObject::Create("poller").AddComponent<Recorder>();
        Step();
        const int start = Time::frameCount();
        owner.StartRoutine(AwaitFills(values, landed));
        // Ten frames leave ample room for a late result, which then shows up as a wrong number
        // instead of a missing entry.
        StepFrames(10);
        // The routine refers to the local array and vector. Destroy takes effect at the end of a
        // frame, so one more step is needed before these locals go out of scope.
        Destroy(owner.sceneObject());
        Step();
        for (int& frame : landed)
            frame -= start;
        return landed;
    }
};

TEST_F(FrameJobPollTest, EachPolledResultArrivesOneFrameAfterItsJobWasScheduled) {
    EXPECT_EQ(PlayChain(), (std::vector<int>{1, 2, 3}));
}

TEST_F(FrameJobPollTest, FrameExactResultsArriveInTheSameFramesWhenEveryWorkerIsBusy) {
    // Measured before the workers are held, as the baseline for the second run.
    const std::vector<int> free = PlayChain();
    HeldWorkers held;
    EXPECT_EQ(PlayChain(), free);
}

TEST_F(FrameJobPollTest, RealTimePollingWaitsNoMoreThanAFrameForABusyPool) {
    // Switches to the thread pool for this scope. The workers are held from the next line on, and
    // still no result may slip by a frame.
    JobExecutorScope realTime(ExecutorKind::ThreadPool);
    HeldWorkers held;
    EXPECT_EQ(PlayChain(), (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace Engine::Testing
