#pragma once
// Runs every job on the thread that schedules it, at Schedule time, and every parallel-for in index order:
// deterministic behaviour on one thread for tests. A job whose dependency still runs elsewhere runs when it ends.

#include "engine/jobs/JobExecutor.hpp"

namespace Engine {

class InlineExecutor final : public JobExecutor {
public:
    void Submit(std::shared_ptr<JobState> state) override;
    void ParallelFor(int length, int batchSize, const std::function<void(int, int)>& body) override;
    int WorkerCount() const noexcept override { return 1; }
};

} // namespace Engine
