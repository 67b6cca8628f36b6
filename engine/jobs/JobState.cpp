/*
 * Carries a job from Start to Finish across threads. Start registers the record with its
 * dependencies, whoever removes the last blocker submits it, and the one thread that wins Claim, a
 * worker or a waiter, runs it. Finish then publishes the status, wakes waiters and counts down the
 * dependents.
 */
#include "engine/jobs/JobState.hpp"

#include "engine/core/Log.hpp"
#include "engine/jobs/JobExecutor.hpp"

#include <string>

namespace Engine {

// _inputs is filled from the member, not from the moved-from parameter, which works because
// _dependencies is declared before it.
JobState::JobState(std::vector<std::shared_ptr<JobState>> dependencies) noexcept
    : _dependencies(std::move(dependencies)), _inputs(_dependencies.begin(), _dependencies.end()) {}

JobState::~JobState() {
    if (!_error) return;
    try {
        std::rethrow_exception(_error);
    } catch (const std::exception& error) {
        Log::Error(std::string("A job failed and its handle was never completed: ") + error.what());
    } catch (...) {
        Log::Error("A job failed with a non-standard exception and its handle was never completed");
    }
}

void JobState::Start(JobExecutor& executor, std::uint64_t frame, bool frameExact) {
    _executor = &executor;
    _frame = frame;
    _frameExact = frameExact;
    // With two dependencies, one already finished, the count starts at 3, drops to 2 for the
    // finished one and to 1 at the end of Start; the other's Finish takes it to 0 and submits.
    _blockers.store(static_cast<int>(_dependencies.size()) + 1, std::memory_order_relaxed);
    const auto self = shared_from_this();
    for (const auto& dependency : _dependencies)
        if (!dependency->AddDependent(self)) OnDependencyFinished();
    OnDependencyFinished();
}

void JobState::TryRun() noexcept {
    if (Claim()) RunClaimed();
}

void JobState::Wait() noexcept {
    if (Claim()) {
        RunClaimed();
        return;
    }
    for (Status status = _status.load(std::memory_order_acquire); status != Status::Finished;
         status = _status.load(std::memory_order_acquire))
        _status.wait(status, std::memory_order_acquire);
}

void JobState::Collect() noexcept {
    Wait();
    // Every input finished before this job did, so the caller has waited for those too.
    std::vector<std::shared_ptr<JobState>> pending{shared_from_this()};
    while (!pending.empty()) {
        const std::shared_ptr<JobState> next = std::move(pending.back());
        pending.pop_back();
        // Skips a record already collected, so an input shared by several jobs is expanded once.
        if (next->_collected.exchange(true, std::memory_order_acq_rel)) continue;
        for (const auto& input : next->_inputs)
            if (auto alive = input.lock()) pending.push_back(std::move(alive));
    }
}

bool JobState::Poll(std::uint64_t currentFrame) noexcept {
    if (currentFrame <= _frame) return (!_frameExact || _collected.load(std::memory_order_acquire)) && IsFinished();
    Wait();
    return true;
}

// Call it only on a finished job: the flag is spent even when there is no error yet, and a later
// failure could then not be taken.
std::exception_ptr JobState::TakeError() noexcept {
    // Only the first caller touches the error; it leaves with it, so the record keeps no share of the exception.
    if (_errorTaken.exchange(true, std::memory_order_acq_rel)) return nullptr;
    return std::exchange(_error, nullptr);
}

bool JobState::Claim() noexcept {
    Status expected = Status::Pending;
    return _status.compare_exchange_strong(expected, Status::Running, std::memory_order_acq_rel);
}

void JobState::RunClaimed() noexcept {
    // A record claimed before its dependencies finished (by a waiting thread) finishes them first.
    for (const auto& dependency : _dependencies)
        dependency->Wait();
    // A job whose input failed does not run on that input; it fails with the same error.
    for (const auto& dependency : _dependencies)
        if (auto error = dependency->TakeError()) {
            _error = std::move(error);
            break;
        }
    if (!_error) {
        try {
            Execute();
        } catch (...) {
            _error = std::current_exception();
        }
    }
    _dependencies.clear();
    Finish();
}

void JobState::Finish() noexcept {
    std::vector<std::shared_ptr<JobState>> dependents;
    {
        // Closing the list and taking it under one lock means a late dependent is either in the
        // swapped list or refused by AddDependent and counted down by Start; none is missed.
        std::lock_guard lock(_dependentsMutex);
        _acceptsDependents = false;
        dependents.swap(_dependents);
    }
    // The release pairs with the acquire in Wait and IsFinished, so whoever sees Finished also
    // sees the job's results and _error.
    _status.store(Status::Finished, std::memory_order_release);
    _status.notify_all();
    for (const auto& dependent : dependents)
        dependent->OnDependencyFinished();
}

bool JobState::AddDependent(const std::shared_ptr<JobState>& dependent) {
    std::lock_guard lock(_dependentsMutex);
    if (!_acceptsDependents) return false;
    _dependents.push_back(dependent);
    return true;
}

void JobState::OnDependencyFinished() noexcept {
    // fetch_sub answers the old value, so the caller that sees 1 removed the last blocker and
    // submits.
    if (_blockers.fetch_sub(1, std::memory_order_acq_rel) == 1) _executor->Submit(shared_from_this());
}

} // namespace Engine
