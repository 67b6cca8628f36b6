#pragma once
// The worker pool: a oneTBB arena sized to the machine with one slot kept for the main thread, so that a thread
// completing a job can join the arena and help with a parallel-for instead of only waiting for it.

#include "engine/jobs/JobExecutor.hpp"

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

namespace Engine {

class ThreadPoolExecutor final : public JobExecutor {
public:
    ThreadPoolExecutor();
    ThreadPoolExecutor(const ThreadPoolExecutor&) = delete;
    ThreadPoolExecutor& operator=(const ThreadPoolExecutor&) = delete;
    // Waits for every submitted job, so none outlives the pool.
    ~ThreadPoolExecutor() noexcept override;

    void Submit(std::shared_ptr<JobState> state) override;
    void ParallelFor(int length, int batchSize, const std::function<void(int, int)>& body) override;
    int WorkerCount() const noexcept override { return _concurrency; }

private:
    int _concurrency;
    // Keeps at least one worker on a single-core machine, where polled jobs would otherwise never start.
    oneapi::tbb::global_control _parallelism;
    oneapi::tbb::task_arena _arena;
    oneapi::tbb::task_group _group;
};

} // namespace Engine
