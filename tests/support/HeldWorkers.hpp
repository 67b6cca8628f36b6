#pragma once
// Keeps every worker of the pool busy for its lifetime, so that a job scheduled meanwhile can only start where it
// is waited for: the machine at its most loaded, without depending on how loaded it really is.

#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/JobSystem.hpp"

#include <atomic>
#include <thread>
#include <vector>

namespace Engine::Testing {

class HeldWorkers {
public:
    HeldWorkers() {
        JobExecutorScope pool(ExecutorKind::ThreadPool);
        const int workers = JobSystem::WorkerCount() - 1;
        for (int index = 0; index < workers; ++index)
            _blockers.push_back(JobSystem::Schedule(Hold{&_started, &_release}));
        while (_started.load() < workers)
            std::this_thread::yield();
    }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;
    ~HeldWorkers() {
        _release.store(true);
        JobHandle::CombineDependencies(_blockers).Complete();
    }

private:
    struct Hold {
        std::atomic<int>* started;
        const std::atomic<bool>* release;
        void Execute() const {
            started->fetch_add(1);
            while (!release->load())
                std::this_thread::yield();
        }
    };

    std::atomic<int> _started{0};
    std::atomic<bool> _release{false};
    std::vector<JobHandle> _blockers;
};

} // namespace Engine::Testing
