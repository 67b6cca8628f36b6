/*
 * Small job structs are scheduled through JobSystem, and their results, order, threads, failures
 * and completion answers are checked. The general tests run once per executor kind, and separate
 * groups pin down what is particular to the worker pool, to frame-by-frame polling and to inline
 * execution. Jobs hold views into native containers owned by the test, so a container must outlive
 * the jobs that use it. The usual path is to schedule, then complete or poll the handle, and read
 * the output after that. A JobExecutorScope selects the executor for a test and puts the previous
 * one back.
 */
#include "engine/jobs/JobSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"
#include "engine/jobs/NativeList.hpp"
#include "tests/support/HeldWorkers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::Allocator;
using Engine::ExecutorKind;
using Engine::JobExecutorScope;
using Engine::JobHandle;
using Engine::JobSystem;
using Engine::NativeArray;
using Engine::NativeLeakCounter;
using Engine::NativeList;
using Engine::Testing::HeldWorkers;

// A job writes just its own slot, so hundreds of them can share one output array without locking.
// The cast comes before the multiplication so that the product is formed in 64 bits.
struct SquareJob {
    NativeArray<long long>::View output;
    int index = 0;
    void Execute() { output[index] = static_cast<long long>(index) * index; }
};

// Appending to the shared list makes the visiting order visible. That needs the indices to run one
// after another, so this job belongs with per-index scheduling and not with ScheduleParallelFor.
struct RecordOrderJob {
    NativeList<int>::View visited;
    NativeArray<std::thread::id>::View threads;
    void Execute(int index) {
        visited.Add(index);
        threads[index] = std::this_thread::get_id();
    }
};

// Incrementing rather than setting makes a repeated visit show up as 2. The increment is not
// atomic, so two threads must not work on the same index at once.
struct CountVisitsJob {
    NativeArray<int>::View visits;
    void Execute(int index) { ++visits[index]; }
};

// Two overloads let one type be scheduled as a single job or per index. The per-index form throws
// at index 5 and therefore needs a length of at least 6 to fail.
struct ThrowingJob {
    void Execute() { throw std::runtime_error("cell grid damaged"); }
    void Execute(int index) {
        if (index == 5) throw std::runtime_error("cell grid damaged");
    }
};

struct RecordThreadJob {
    NativeArray<std::thread::id>::View thread;
    void Execute() { thread[0] = std::this_thread::get_id(); }
};

// Holds a worker until released, so tests can make the pool busy or keep a dependency unfinished.
struct BlockingJob {
    // Scheduling copies the job, so the atomics are held by pointer. They belong to the test and
    // must stay alive until the job has finished.
    std::atomic<int>* started;
    const std::atomic<bool>* release;
    void Execute() {
        // The count goes up before the wait begins, so a test that sees it knows that the job is
        // running and not merely queued.
        started->fetch_add(1);
        while (!release->load())
            std::this_thread::yield();
    }
};

struct SumJob {
    NativeArray<int>::ReadOnly input;
    NativeArray<long long>::View output;
    // Null means the sum starts at once; otherwise the job spins until the flag is set.
    const std::atomic<bool>* release = nullptr;
    void Execute() {
        if (release)
            while (!release->load())
                std::this_thread::yield();
        // The initial value 0LL makes the running total a long long; a plain 0 would add up in
        // int.
        output[0] = std::accumulate(input.begin(), input.end(), 0LL);
    }
};

// Multiplies in place, so running twice, or before a job it should follow, changes the result and
// is noticed.
struct ScaleJob {
    NativeArray<int>::View values;
    int factor = 1;
    void Execute() {
        for (int& value : values)
            value *= factor;
    }
};

// Semantics that hold whichever executor runs the jobs.
class JobSystemTest : public ::testing::TestWithParam<ExecutorKind> {
protected:
    // Being a member, the scope is in force before the test body starts and ends after the body's
    // own arrays and handles are gone.
    JobExecutorScope _executor{GetParam()};
};

// The result becomes a test name suffix, so it must stay free of spaces and punctuation. A new
// executor kind needs its own case, or its tests would be called Unknown.
std::string KindName(ExecutorKind kind) {
    switch (kind) {
    case ExecutorKind::Inline:
        return "Inline";
    case ExecutorKind::ThreadPool:
        return "ThreadPool";
    case ExecutorKind::FrameExact:
        return "FrameExact";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Executors, JobSystemTest,
                         ::testing::Values(ExecutorKind::Inline, ExecutorKind::ThreadPool, ExecutorKind::FrameExact),
                         [](const auto& info) { return KindName(info.param); });

TEST_P(JobSystemTest, HundredsOfSmallJobsInOneFrameAllCompleteWithTheirResults) {
    constexpr int count = 600;
    const auto live = NativeLeakCounter::Live();
    {
        // The inner block frees the array before the live count is compared, so the comparison
        // covers the array and whatever native memory the jobs took.
        NativeArray<long long> output(count, Allocator::TempJob);
        std::vector<JobHandle> handles;
        for (int index = 0; index < count; ++index)
            handles.push_back(JobSystem::Schedule(SquareJob{output, index}));
        JobHandle::CombineDependencies(handles).Complete();
        for (int index = 0; index < count; ++index) {
            ASSERT_TRUE(handles[index].IsCompleted()) << index;
            ASSERT_EQ(output[index], static_cast<long long>(index) * index) << index;
        }
    }
    EXPECT_EQ(NativeLeakCounter::Live(), live);
}

// Comparing the whole list with 0 to 4999 proves order, completeness and the absence of repeats in
// one step.
TEST_P(JobSystemTest, PerIndexJobRunsEveryIndexInAscendingOrderOnOneThread) {
    constexpr int length = 5000;
    NativeList<int> visited(Allocator::TempJob);
    NativeArray<std::thread::id> threads(length, Allocator::TempJob);
    JobSystem::Schedule(RecordOrderJob{visited, threads}, length).Complete();
    std::vector<int> ascending(length);
    std::iota(ascending.begin(), ascending.end(), 0);
    EXPECT_EQ(visited.ToVector(), ascending);
    for (const auto& thread : threads)
        ASSERT_EQ(thread, threads[0]);
}

TEST_P(JobSystemTest, ParallelForVisitsEveryIndexExactlyOnce) {
    struct Case {
        int length;
        int batchSize;
    };
    // The cases cover no work at all, a single index, a batch larger than the whole length,
    // lengths that don't divide evenly and batches of one. For example, 1000 by 7 gives 142 full
    // batches and a last one of 6 indices, the place where a wrong bound would skip or overrun.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{16, 64}, Case{1000, 7}, Case{100003, 128}, Case{4096, 1}}) {
        NativeArray<int> visits(c.length, Allocator::TempJob);
        JobSystem::ScheduleParallelFor(CountVisitsJob{visits}, c.length, c.batchSize).Complete();
        for (int index = 0; index < c.length; ++index)
            ASSERT_EQ(visits[index], 1) << "index " << index << " of " << c.length << " by " << c.batchSize;
    }
}

TEST_P(JobSystemTest, ExceptionInAJobSurfacesAtCompleteOnce) {
    struct Case {
        std::string shape;
        // The lambdas below capture nothing and so convert to plain function pointers, which lets
        // one loop handle the three ways of scheduling.
        JobHandle (*schedule)();
    };
    const Case cases[] = {
        {"single", [] { return JobSystem::Schedule(ThrowingJob{}); }},
        {"per index", [] { return JobSystem::Schedule(ThrowingJob{}, 10); }},
        {"parallel for", [] { return JobSystem::ScheduleParallelFor(ThrowingJob{}, 64, 4); }},
    };
    for (const Case& c : cases) {
        JobHandle handle = c.schedule();
        try {
            handle.Complete();
            ADD_FAILURE() << c.shape << ": the failure was lost";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "cell grid damaged") << c.shape;
        }
        // A job that threw still counts as finished. Its exception was handed over by the first
        // Complete, so the second returns quietly.
        EXPECT_TRUE(handle.IsCompleted()) << c.shape;
        EXPECT_NO_THROW(handle.Complete()) << c.shape;
    }
}

#ifndef NDEBUG
TEST_P(JobSystemTest, IndexOutsideANativeArrayInAJobSurfacesAtComplete) {
    NativeArray<int> visits(8, Allocator::TempJob);
    // Length 9 over 8 elements makes index 8 the first bad one. Indices 0 to 7 have run by then,
    // which leaves 1 in all eight slots.
    JobHandle handle = JobSystem::Schedule(CountVisitsJob{visits}, 9);
    EXPECT_THROW(handle.Complete(), std::out_of_range);
    EXPECT_EQ(visits.ToVector(), std::vector<int>(8, 1)) << "indices before the fault ran, in order";
}
#endif

// Polling answers whether a job is done but does not take its exception, so dropping the handle
// afterwards leaves the failure to the log.
TEST_P(JobSystemTest, FailureThatNoCompleteTookIsLogged) {
    Engine::Log::SetStderrEnabled(false);
    Engine::LogCapture capture;
    {
        JobHandle handle = JobSystem::Schedule(ThrowingJob{});
        // Polled the way a frame routine polls: once per frame until it answers.
        while (!handle.IsCompleted())
            JobSystem::BeginFrame();
    }
    // A worker may let go of the job a moment after it finished; the report comes when the last holder does, and
    // a report that never comes runs into the test's time limit.
    while (capture.Count(Engine::LogLevel::Error) == 0)
        std::this_thread::yield();
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "cell grid damaged"), 1);
    {
        // The second failure is taken by Complete, so the error count must stay at the 1 reached
        // above.
        JobHandle handle = JobSystem::Schedule(ThrowingJob{});
        EXPECT_THROW(handle.Complete(), std::runtime_error);
    }
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1) << "a failure that Complete rethrew is not logged again";
    Engine::Log::SetStderrEnabled(true);
}

// A default handle stands for no job and reads as finished. Copies of a handle refer to the same
// job, so completing one completes the other.
TEST_P(JobSystemTest, CompleteTwiceAndOnADefaultHandleIsHarmless) {
    JobHandle none;
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_NO_THROW(none.Complete());

    NativeArray<long long> output(4, Allocator::TempJob);
    JobHandle handle = JobSystem::Schedule(SquareJob{output, 3});
    JobHandle copy = handle;
    handle.Complete();
    handle.Complete();
    copy.Complete();
    EXPECT_TRUE(copy.IsCompleted());
    EXPECT_EQ(output[3], 9);
}

TEST_P(JobSystemTest, DependentJobRunsAfterItsDependency) {
    NativeArray<int> values(1000, Allocator::TempJob);
    std::iota(values.begin(), values.end(), 1);
    NativeArray<long long> sum(1, Allocator::TempJob);
    // The numbers 1 to 1000 sum to 500500, and doubled to 1001000, which is 1000 * 1001. A sum
    // that ran too early would give a smaller total. Only the last job is completed explicitly;
    // its dependency must finish along the way.
    JobHandle scaled = JobSystem::Schedule(ScaleJob{values, 2});
    JobHandle summed = JobSystem::Schedule(SumJob{values, sum}, scaled);
    summed.Complete();
    EXPECT_TRUE(scaled.IsCompleted());
    EXPECT_EQ(sum[0], 1000LL * 1001);
}

TEST_P(JobSystemTest, PerIndexAndParallelJobsWaitForTheirDependency) {
    constexpr int length = 20000;
    NativeArray<int> visits(length, Allocator::TempJob);
    NativeList<int> visited(Allocator::TempJob);
    NativeArray<std::thread::id> threads(length, Allocator::TempJob);
    JobHandle counted = JobSystem::ScheduleParallelFor(CountVisitsJob{visits}, length, 64);
    // The second pass increments the same elements with different batch borders, so just the
    // dependency keeps two threads off one element. A final value of 2 everywhere shows that
    // neither pass lost an update.
    JobHandle recounted = JobSystem::ScheduleParallelFor(CountVisitsJob{visits}, length, 300, counted);
    JobHandle ordered = JobSystem::Schedule(RecordOrderJob{visited, threads}, length, recounted);
    ordered.Complete();
    EXPECT_TRUE(counted.IsCompleted());
    EXPECT_EQ(visits.ToVector(), std::vector<int>(length, 2));
    EXPECT_EQ(visited.Length(), length);
}

TEST_P(JobSystemTest, JobAfterAFailedDependencyDoesNotRunAndReportsTheFailure) {
    NativeArray<int> values(3, Allocator::TempJob);
    values.CopyFrom(std::vector<int>{1, 2, 3});
    JobHandle failed = JobSystem::Schedule(ThrowingJob{});
    // The dependent job is skipped, which the unchanged 1, 2, 3 prove, and it passes on the
    // exception of the job it waited for.
    JobHandle after = JobSystem::Schedule(ScaleJob{values, 10}, failed);
    EXPECT_THROW(after.Complete(), std::runtime_error);
    EXPECT_EQ(values.ToVector(), (std::vector<int>{1, 2, 3}));
    EXPECT_NO_THROW(failed.Complete()) << "the failure is delivered once, by the first Complete that sees it";
}

TEST_P(JobSystemTest, CombinedHandleCompletesAllItsJobs) {
    // Combining handles that stand for no job gives a finished handle, and in the list further
    // down such a handle is simply ignored.
    EXPECT_TRUE(JobHandle::CombineDependencies({JobHandle{}, JobHandle{}}).IsCompleted());
    NativeArray<long long> output(3, Allocator::TempJob);
    JobHandle all = JobHandle::CombineDependencies({JobSystem::Schedule(SquareJob{output, 0}),
                                                    JobSystem::Schedule(SquareJob{output, 1}), JobHandle{},
                                                    JobSystem::Schedule(SquareJob{output, 2})});
    all.Complete();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(output.ToVector(), (std::vector<long long>{0, 1, 4}));
}

// The job struct is copied when scheduled, so changing factor later has no effect on the result.
// The copy's view still points at the same array, which is how the scaled values get back to the
// test.
TEST_P(JobSystemTest, ScheduledJobKeepsTheFieldsItWasScheduledWith) {
    NativeArray<int> values(4, Allocator::TempJob);
    values.CopyFrom(std::vector<int>{1, 2, 3, 4});
    ScaleJob job{values, 3};
    JobHandle handle = JobSystem::Schedule(job);
    job.factor = 100; // the scheduled copy is not this value
    handle.Complete();
    EXPECT_EQ(values.ToVector(), (std::vector<int>{3, 6, 9, 12}));
}

// Run needs no handle: it returns after the work is done, and an exception comes straight out of
// the call.
TEST_P(JobSystemTest, RunExecutesOnTheCallingThreadAtOnce) {
    NativeArray<std::thread::id> thread(1, Allocator::Temp);
    JobSystem::Run(RecordThreadJob{thread});
    EXPECT_EQ(thread[0], std::this_thread::get_id());

    NativeList<int> visited(Allocator::Temp);
    NativeArray<std::thread::id> threads(3, Allocator::Temp);
    JobSystem::Run(RecordOrderJob{visited, threads}, 3);
    EXPECT_EQ(visited.ToVector(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(threads[2], std::this_thread::get_id());
    EXPECT_THROW(JobSystem::Run(ThrowingJob{}), std::runtime_error);
}

// A negative length or a batch size of 0 throws in the scheduling call itself, before an element
// is touched. A length of 0 is valid, as the parallel-for cases show.
TEST_P(JobSystemTest, InvalidLengthsAreRefusedAtSchedule) {
    NativeArray<int> visits(4, Allocator::Temp);
    EXPECT_THROW(JobSystem::Schedule(CountVisitsJob{visits}, -1), std::invalid_argument);
    EXPECT_THROW(JobSystem::ScheduleParallelFor(CountVisitsJob{visits}, -1, 4), std::invalid_argument);
    EXPECT_THROW(JobSystem::ScheduleParallelFor(CountVisitsJob{visits}, 4, 0), std::invalid_argument);
    EXPECT_THROW(JobSystem::Run(CountVisitsJob{visits}, -1), std::invalid_argument);
    EXPECT_EQ(visits.ToVector(), std::vector<int>(4, 0));
}

// Behaviour of the worker pool itself.
class JobSystemThreadPoolTest : public ::testing::Test {
protected:
    JobExecutorScope _executor{ExecutorKind::ThreadPool};
};

TEST_F(JobSystemThreadPoolTest, CompleteRunsAJobThatNoWorkerStartedOnTheCallingThread) {
    // Every worker is held, so the job can only start when Complete takes it.
    const int workers = JobSystem::WorkerCount() - 1;
    std::atomic<int> started{0};
    std::atomic<bool> release{false};
    std::vector<JobHandle> blockers;
    // One blocker fewer than WorkerCount fills the pool, because that count includes the calling
    // thread: it is 1 under the inline executor, which has no workers.
    for (int index = 0; index < workers; ++index)
        blockers.push_back(JobSystem::Schedule(BlockingJob{&started, &release}));
    // Scheduling the probe before the blockers have all started could let a free worker take it,
    // and the thread check would then fail at random.
    while (started.load() < workers)
        std::this_thread::yield();

    NativeArray<std::thread::id> thread(1, Allocator::TempJob);
    JobHandle handle = JobSystem::Schedule(RecordThreadJob{thread});
    // Within the frame of scheduling, a poll reports the job as unfinished and does not run it;
    // Complete does.
    EXPECT_FALSE(handle.IsCompleted());
    handle.Complete();
    EXPECT_EQ(thread[0], std::this_thread::get_id());

    // The flag must be set before the blockers are completed, or this thread would wait for jobs
    // that never end.
    release.store(true);
    JobHandle::CombineDependencies(blockers).Complete();
}

TEST_F(JobSystemThreadPoolTest, IsCompletedDoesNotWaitForARunningJob) {
    std::atomic<int> started{0};
    std::atomic<bool> release{false};
    JobHandle handle = JobSystem::Schedule(BlockingJob{&started, &release});
    // Waiting for the start makes sure that the poll meets a running job, which can't be taken
    // over by the caller.
    while (started.load() == 0)
        std::this_thread::yield();
    EXPECT_FALSE(handle.IsCompleted());
    release.store(true);
    handle.Complete();
    EXPECT_TRUE(handle.IsCompleted());
}

TEST_F(JobSystemThreadPoolTest, JobReadsItsCopyWhileTheMainThreadEditsTheSource) {
    NativeArray<int> source(10000, Allocator::Persistent);
    std::iota(source.begin(), source.end(), 0);
    NativeArray<int> copy(std::span<const int>(source), Allocator::TempJob);
    NativeArray<long long> sum(1, Allocator::TempJob);
    std::atomic<bool> release{false};
    // The job is held until the flag is set, so the first round of edits is certain to happen
    // before the sum. The second round may run alongside it, which is fine because source and copy
    // are separate memory. The expected total of 0 to 9999 is 49995000.
    JobHandle handle = JobSystem::Schedule(SumJob{copy, sum, &release});
    for (int& value : source)
        value = -1;
    release.store(true);
    for (int& value : source)
        value = 7;
    handle.Complete();
    EXPECT_EQ(sum[0], 9999LL * 10000 / 2);
    EXPECT_EQ(source[0], 7);
}

TEST_F(JobSystemThreadPoolTest, PollingSeesJobsFinishWithoutComplete) {
    NativeArray<long long> output(64, Allocator::TempJob);
    std::vector<JobHandle> handles;
    for (int index = 0; index < 64; ++index)
        handles.push_back(JobSystem::Schedule(SquareJob{output, index}));
    // Under the thread pool a poll can turn true within the same frame, so yielding is enough and
    // BeginFrame is not called. The frame-exact executor would keep this loop spinning.
    for (const JobHandle& handle : handles)
        while (!handle.IsCompleted())
            std::this_thread::yield();
    for (int index = 0; index < 64; ++index)
        ASSERT_EQ(output[index], static_cast<long long>(index) * index);
}

// When a poll answers complete, frame by frame.
TEST(JobSystemFramePollTest, FrameExactJobReadsUnfinishedInItsFrameEvenOnceItRan) {
    JobExecutorScope frameExact(ExecutorKind::FrameExact);
    std::atomic<int> started{0};
    // Set from the start, so the job just announces itself and returns. That gives the polls below
    // ample time to meet a job that has already run.
    const std::atomic<bool> release{true};
    JobHandle handle = JobSystem::Schedule(BlockingJob{&started, &release});
    while (started.load() == 0)
        std::this_thread::yield();
    for (int poll = 0; poll < 100; ++poll)
        ASSERT_FALSE(handle.IsCompleted()) << "how far a worker got must not decide the answer";
    JobSystem::BeginFrame();
    EXPECT_TRUE(handle.IsCompleted());
}

TEST(JobSystemFramePollTest, NextFramePollRunsAJobThatNoWorkerStarted) {
    for (ExecutorKind kind : {ExecutorKind::ThreadPool, ExecutorKind::FrameExact}) {
        // Declared before the scope and the handle, so the workers stay held until both are gone
        // and cannot pick up the job.
        HeldWorkers held;
        JobExecutorScope scope(kind);
        NativeArray<std::thread::id> thread(1, Allocator::TempJob);
        JobHandle handle = JobSystem::Schedule(RecordThreadJob{thread});
        EXPECT_FALSE(handle.IsCompleted()) << KindName(kind);
        JobSystem::BeginFrame();
        EXPECT_TRUE(handle.IsCompleted()) << KindName(kind) << ": a polled job stalls the game one frame at most";
        // The recorded thread shows that the caller did the work itself once the next frame had
        // begun.
        EXPECT_EQ(thread[0], std::this_thread::get_id()) << KindName(kind);
    }
}

TEST(JobSystemFramePollTest, CompleteAnswersAtOnceForTheJobAndItsInputs) {
    JobExecutorScope frameExact(ExecutorKind::FrameExact);
    NativeArray<int> values(100, Allocator::TempJob);
    std::iota(values.begin(), values.end(), 1);
    NativeArray<long long> sum(1, Allocator::TempJob);
    JobHandle scaled = JobSystem::Schedule(ScaleJob{values, 2});
    JobHandle summed = JobSystem::Schedule(SumJob{values, sum}, scaled);
    // Its own data: a job with no dependency on the sum may run beside it.
    NativeArray<int> others(100, Allocator::TempJob);
    JobHandle unrelated = JobSystem::Schedule(ScaleJob{others, 1});
    // Complete settles the job and its dependency within the current frame, without waiting for
    // BeginFrame. The independent job keeps to the frame rule and still reads unfinished. Doubling
    // 1 to 100 gives 2 * 5050 = 10100, which is 100 * 101.
    summed.Complete();
    EXPECT_TRUE(summed.IsCompleted());
    EXPECT_TRUE(scaled.IsCompleted()) << "an input of a completed job has finished too";
    EXPECT_FALSE(unrelated.IsCompleted());
    unrelated.Complete();
    EXPECT_EQ(sum[0], 100LL * 101);
}

TEST(JobSystemFramePollTest, CombinedHandleIsOwedWhenItsLatestInputIs) {
    JobExecutorScope frameExact(ExecutorKind::FrameExact);
    NativeArray<long long> output(2, Allocator::TempJob);
    JobHandle early = JobSystem::Schedule(SquareJob{output, 0});
    // The frame change falls between the two jobs, so early may answer now while late is due one
    // frame later. The combined handle has to follow the later of them.
    JobSystem::BeginFrame();
    JobHandle late = JobSystem::Schedule(SquareJob{output, 1});
    JobHandle both = JobHandle::CombineDependencies({early, late});
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_FALSE(both.IsCompleted());
    JobSystem::BeginFrame();
    EXPECT_TRUE(both.IsCompleted());
    EXPECT_TRUE(late.IsCompleted());
}

// A routine that runs three jobs in turn, scheduling each once the last one answers: the frame at which each
// result arrives must not depend on how busy the workers are.
TEST(JobSystemFramePollTest, ChainOfPolledJobsLandsInTheSameFramesWhetherWorkersAreFreeOrHeld) {
    JobExecutorScope frameExact(ExecutorKind::FrameExact);
    const auto play = [] {
        NativeArray<int> values(1000, Allocator::TempJob);
        std::iota(values.begin(), values.end(), 1);
        std::vector<int> landed;
        JobHandle current = JobSystem::Schedule(ScaleJob{values, 2});
        // BeginFrame sits in the loop's increment, so the continue below still advances the frame.
        // The first job is scheduled in frame 0 and answers in frame 1, where the next is
        // scheduled; the three results therefore land in frames 1, 2 and 3.
        for (int frame = 0; landed.size() < 3; ++frame, JobSystem::BeginFrame()) {
            if (!current.IsCompleted()) continue;
            // The poll already answered true; this call is what would surface an exception from
            // the job.
            current.Complete();
            landed.push_back(frame);
            if (landed.size() < 3) current = JobSystem::Schedule(ScaleJob{values, 3});
        }
        // The last element starts at 1000 and is scaled by 2, 3 and 3, giving 18000.
        EXPECT_EQ(values[999], 1000 * 2 * 3 * 3);
        return landed;
    };
    const std::vector<int> free = play();
    std::vector<int> held;
    {
        // Confined to a block so that the workers are freed again before the results are compared.
        HeldWorkers busy;
        held = play();
    }
    EXPECT_EQ(held, free);
    EXPECT_EQ(free, (std::vector<int>{1, 2, 3})) << "each result lands in the frame after its job was scheduled";
}

TEST(JobSystemInlineTest, InlineExecutorRunsTheJobInsideSchedule) {
    JobExecutorScope inlineJobs(ExecutorKind::Inline);
    NativeArray<std::thread::id> thread(1, Allocator::TempJob);
    JobHandle handle = JobSystem::Schedule(RecordThreadJob{thread});
    // The job has run by the time Schedule returns, so the answer is true without a new frame or a
    // Complete.
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_EQ(thread[0], std::this_thread::get_id());

    NativeArray<int> visits(100, Allocator::TempJob);
    EXPECT_TRUE(JobSystem::ScheduleParallelFor(CountVisitsJob{visits}, 100, 8).IsCompleted());
    EXPECT_EQ(visits.ToVector(), std::vector<int>(100, 1));
    EXPECT_EQ(JobSystem::WorkerCount(), 1);
}

TEST(JobSystemInlineTest, ExecutorScopeRestoresThePreviousChoice) {
    // Read rather than assumed, because the default executor is not this test's concern. The
    // nested scopes then have to unwind in reverse order back to it.
    const ExecutorKind before = JobSystem::GetExecutorKind();
    {
        JobExecutorScope outer(ExecutorKind::Inline);
        EXPECT_EQ(JobSystem::GetExecutorKind(), ExecutorKind::Inline);
        {
            JobExecutorScope inner(ExecutorKind::ThreadPool);
            EXPECT_EQ(JobSystem::GetExecutorKind(), ExecutorKind::ThreadPool);
        }
        EXPECT_EQ(JobSystem::GetExecutorKind(), ExecutorKind::Inline);
    }
    EXPECT_EQ(JobSystem::GetExecutorKind(), before);
}

} // namespace
