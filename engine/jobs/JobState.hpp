#pragma once
// The shared record behind a JobHandle: the job's work, its dependencies, its progress and a captured failure.
// Whoever claims a pending record runs it, so a thread that waits for a job that has not started runs it itself.

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

class JobExecutor;

class JobState : public std::enable_shared_from_this<JobState> {
public:
    explicit JobState(std::vector<std::shared_ptr<JobState>> dependencies) noexcept;
    JobState(const JobState&) = delete;
    JobState& operator=(const JobState&) = delete;
    // Logs a failure that no Complete ever took, so it is never lost silently.
    virtual ~JobState();

    // Hands the record to the executor once every dependency has finished (at once when there are none).
    void Start(JobExecutor& executor);
    // The executor's entry: runs the job unless another thread already claimed it.
    void TryRun() noexcept;
    // Returns once the job has finished: runs it here when it has not started, else waits for the thread that runs it.
    void Wait() noexcept;
    bool IsFinished() const noexcept { return _status.load(std::memory_order_acquire) == Status::Finished; }
    // The failure of a finished job, handed out once; null when it succeeded or the failure was taken already.
    std::exception_ptr TakeError() noexcept;

protected:
    virtual void Execute() = 0;

private:
    enum class Status : int { Pending, Running, Finished };

    bool Claim() noexcept;
    void RunClaimed() noexcept;
    void Finish() noexcept;
    bool AddDependent(const std::shared_ptr<JobState>& dependent);
    void OnDependencyFinished() noexcept;

    std::atomic<Status> _status{Status::Pending};
    // Unfinished dependencies plus one for Start itself, so the record cannot be submitted before Start is done.
    std::atomic<int> _blockers{0};
    std::vector<std::shared_ptr<JobState>> _dependencies; // touched only by the thread that claimed the record
    JobExecutor* _executor = nullptr;
    std::exception_ptr _error; // written before Finish publishes the status
    std::atomic<bool> _errorTaken{false};

    std::mutex _dependentsMutex;
    std::vector<std::shared_ptr<JobState>> _dependents;
    bool _acceptsDependents = true;
};

// A record whose work is a callable, usually a lambda holding a copy of the job value.
template <class Work>
class JobStateOf final : public JobState {
public:
    JobStateOf(std::vector<std::shared_ptr<JobState>> dependencies, Work work)
        : JobState(std::move(dependencies)), _work(std::move(work)) {}

protected:
    void Execute() override { _work(); }

private:
    Work _work;
};

} // namespace Engine
