#pragma once
// Schedules job values on the process's executor (the worker pool by default, or inline for deterministic tests)
// and runs them on the calling thread on request.
//
// Polls answer by the job system's frame, which the frame loop begins: a job scheduled in one frame is owed to its
// poller from the next frame on, where IsCompleted waits for it if it is still running. In the frame it was
// scheduled in, a pooled job reads as far as the workers got, and a frame-exact one as unfinished, so which frame
// a result lands in is fixed by the code path, never by the wall clock or the core count.
//
// A job is a value with void Execute(), a per-index job one with void Execute(int index). Scheduling copies the
// value into the work, so the job must hold its native containers as views (NativeArray<T>::View,
// NativeArray<T>::ReadOnly, NativeList<T>::View): the copy then reads and writes the owner's memory, and the
// owner keeps that memory alive until the handle has completed. Plain fields are the job's own copies. Owners are
// move-only, so a job that holds one is not copyable and does not satisfy the Job concepts.

#include "engine/jobs/JobExecutor.hpp"
#include "engine/jobs/JobHandle.hpp"
#include "engine/jobs/JobState.hpp"

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

template <class J>
concept Job = std::copy_constructible<J> && requires(J job) {
    job.Execute();
};

template <class J>
concept JobFor = std::copy_constructible<J> && requires(J job, int index) {
    job.Execute(index);
};

enum class ExecutorKind {
    Inline,     // each job runs inside Schedule
    ThreadPool, // workers, polled in real time
    FrameExact, // workers, polled by frame: headless runs and tests that play frames
};

class JobSystem {
public:
    // Applies to jobs scheduled from now on; jobs already scheduled finish where they were sent.
    static void SetExecutor(ExecutorKind kind) noexcept;
    static ExecutorKind GetExecutorKind() noexcept;
    // Threads that may run jobs at the same time under the current executor.
    static int WorkerCount();
    // Called by the frame loop as each frame begins. The count never goes back, so a handle outlives its runtime.
    static void BeginFrame() noexcept;
    static std::uint64_t Frame() noexcept;

    template <Job J>
    static JobHandle Schedule(const J& job, JobHandle dependsOn = {}) {
        return Submit(std::move(dependsOn), [job = J(job)]() mutable { job.Execute(); });
    }

    // All indices on one worker, in ascending order.
    template <JobFor J>
    static JobHandle Schedule(const J& job, int length, JobHandle dependsOn = {}) {
        RequireLength(length);
        return Submit(std::move(dependsOn), [job = J(job), length]() mutable {
            for (int index = 0; index < length; ++index)
                job.Execute(index);
        });
    }

    // Indices in batches of at most batchSize, spread over the workers; each batch runs on its own copy of the job,
    // in ascending order within the batch. Every index runs exactly once.
    template <JobFor J>
    static JobHandle ScheduleParallelFor(const J& job, int length, int batchSize, JobHandle dependsOn = {}) {
        RequireLength(length);
        if (batchSize < 1) throw std::invalid_argument("A parallel-for batch holds at least one index");
        JobExecutor& executor = ExecutorFor(GetExecutorKind());
        return Submit(std::move(dependsOn), [job = J(job), length, batchSize, &executor] {
            executor.ParallelFor(length, batchSize, [&job](int begin, int end) {
                J batch = job;
                for (int index = begin; index < end; ++index)
                    batch.Execute(index);
            });
        });
    }

    // On the calling thread, now, on a copy of the job; exceptions propagate directly.
    template <Job J>
    static void Run(J job) {
        job.Execute();
    }
    template <JobFor J>
    static void Run(J job, int length) {
        RequireLength(length);
        for (int index = 0; index < length; ++index)
            job.Execute(index);
    }

private:
    static JobExecutor& ExecutorFor(ExecutorKind kind);
    static void RequireLength(int length);

    template <class Work>
    static JobHandle Submit(JobHandle dependsOn, Work work) {
        std::vector<std::shared_ptr<JobState>> dependencies;
        if (dependsOn._state) dependencies.push_back(std::move(dependsOn._state));
        auto state = std::make_shared<JobStateOf<Work>>(std::move(dependencies), std::move(work));
        const ExecutorKind kind = GetExecutorKind();
        state->Start(ExecutorFor(kind), Frame(), kind == ExecutorKind::FrameExact);
        return JobHandle(std::move(state));
    }
};

} // namespace Engine
