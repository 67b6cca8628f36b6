#pragma once
// Switches the process's job executor for the lifetime of a scope and restores the previous one, so a test can
// choose inline, real-time pooled or frame-exact pooled execution without leaking the choice into the next test.

#include "engine/jobs/JobSystem.hpp"

namespace Engine {

class JobExecutorScope {
public:
    explicit JobExecutorScope(ExecutorKind kind) noexcept : _previous(JobSystem::GetExecutorKind()) {
        JobSystem::SetExecutor(kind);
    }
    JobExecutorScope(const JobExecutorScope&) = delete;
    JobExecutorScope& operator=(const JobExecutorScope&) = delete;
    ~JobExecutorScope() { JobSystem::SetExecutor(_previous); }

private:
    ExecutorKind _previous;
};

} // namespace Engine
