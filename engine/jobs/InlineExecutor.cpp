/*
 * Submit runs the record before returning unless another thread claimed it; ParallelFor makes one
 * call for the whole range.
 */
#include "engine/jobs/InlineExecutor.hpp"

#include "engine/jobs/JobState.hpp"

namespace Engine {

void InlineExecutor::Submit(std::shared_ptr<JobState> state) {
    state->TryRun();
}

void InlineExecutor::ParallelFor(int length, int, const std::function<void(int, int)>& body) {
    if (length > 0) body(0, length);
}

} // namespace Engine
