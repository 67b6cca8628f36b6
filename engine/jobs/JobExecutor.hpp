#pragma once
// Where scheduled jobs run: the interface of the worker pool and of the inline executor.
// A record reaches Submit once its dependencies have finished; ParallelFor splits an index range into batches.

#include <functional>
#include <memory>

namespace Engine {

class JobState;

class JobExecutor {
public:
    virtual ~JobExecutor() = default;
    virtual void Submit(std::shared_ptr<JobState> state) = 0;
    // Calls body(begin, end) over batches of at most batchSize indices covering [0, length) once each, and returns
    // when all are done; rethrows a failure of any batch.
    virtual void ParallelFor(int length, int batchSize, const std::function<void(int, int)>& body) = 0;
    // Threads that may run jobs at the same time.
    virtual int WorkerCount() const noexcept = 0;
};

} // namespace Engine
