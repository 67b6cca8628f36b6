#pragma once
// The shared record behind a JobHandle: the job's work, its dependencies, its progress and a captured failure.
// Whoever claims a pending record runs it, so a thread that waits for a job that has not started runs it itself.

#include <atomic>
#include <cstdint>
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
    // frame is the job system's frame the job is scheduled in; frameExact makes polls answer by that frame alone.
    void Start(JobExecutor& executor, std::uint64_t frame, bool frameExact);
    // The executor's entry: runs the job unless another thread already claimed it.
    void TryRun() noexcept;
    // Returns once the job has finished: runs it here when it has not started, else waits for the thread that runs it.
    void Wait() noexcept;
    bool IsFinished() const noexcept { return _status.load(std::memory_order_acquire) == Status::Finished; }
    // Wait on behalf of a handle's Complete: from then on polls of this job and of its inputs answer complete.
    void Collect() noexcept;
    // A poller's answer in the given frame. In the frame the job was scheduled in, a frame-exact job reads as
    // unfinished (until collected) and a real-time one reads as far as the workers got; from the next frame on the
    // job is owed to its poller, so the poll waits for it (or runs it) and answers complete.
    bool Poll(std::uint64_t currentFrame) noexcept;
    std::uint64_t scheduledFrame() const noexcept { return _frame; }
    bool frameExact() const noexcept { return _frameExact; }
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
    // The same records, never changed, without keeping them alive: Collect reaches the inputs still polled.
    const std::vector<std::weak_ptr<JobState>> _inputs;
    JobExecutor* _executor = nullptr;
    std::uint64_t _frame = 0;
    bool _frameExact = false;
    std::exception_ptr _error; // written before Finish publishes the status
    std::atomic<bool> _errorTaken{false};
    std::atomic<bool> _collected{false};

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
