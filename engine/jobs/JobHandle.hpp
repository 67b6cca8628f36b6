#pragma once
// The caller's grip on a scheduled job: poll it with IsCompleted, wait for it with Complete, chain jobs on it.
// A default handle stands for a job that is already done. Copies refer to the same job.

#include <initializer_list>
#include <memory>
#include <span>

namespace Engine {

class JobState;

class JobHandle {
public:
    JobHandle() noexcept = default;

    // Whether the job's results may be read (JobSystem says in which frame a poll answers yes). Blocks only on a
    // job scheduled in an earlier frame of the frame loop that is still running; runs it here if none started it.
    bool IsCompleted() const noexcept;
    // Blocks until the job and its dependencies are done, running the job on this thread when no worker has
    // started it. Rethrows the job's exception (or a failed dependency's) once; later calls return normally.
    void Complete();

    // A handle that completes when all of these have; a failure of any surfaces at its Complete.
    static JobHandle CombineDependencies(std::span<const JobHandle> handles);
    static JobHandle CombineDependencies(std::initializer_list<JobHandle> handles);

private:
    friend class JobSystem;
    explicit JobHandle(std::shared_ptr<JobState> state) noexcept : _state(std::move(state)) {}

    std::shared_ptr<JobState> _state;
};

} // namespace Engine
