#pragma once
// The worker pool: a oneTBB arena sized to the machine. Jobs are enqueued to it; a parallel-for shares its batches
// between the calling thread and the workers through one counter, so the caller always helps and never idles.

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
    // Waits for every submitted task, so none outlives the pool.
    ~ThreadPoolExecutor() noexcept override;

    void Submit(std::shared_ptr<JobState> state) override;
    void ParallelFor(int length, int batchSize, const std::function<void(int, int)>& body) override;
    int WorkerCount() const noexcept override { return _concurrency; }

private:
    template <class Work>
    void Enqueue(Work work);

    int _concurrency;
    // Keeps at least one worker on a single-core machine, where polled jobs would otherwise never start.
    oneapi::tbb::global_control _parallelism;
    oneapi::tbb::task_arena _arena;
    oneapi::tbb::task_group _group;
};

} // namespace Engine
