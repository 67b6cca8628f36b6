/*
 * Resumes suspended coroutines on the frame loop. An awaiter hands its FrameWait to the current
 * scheduler, either to be polled in one phase or parked until MakeReady puts it on the ready list;
 * OnPhase then runs the polls of that phase and after them the ready list. The lists hold raw
 * pointers to the waits, so a wait that dies early has its slot nulled through Remove, and its
 * _place says where to look. Suspending here needs a live scheduler, otherwise Current throws.
 */
#include "engine/async/TaskScheduler.hpp"

#include "engine/async/FrameWait.hpp"
#include "engine/async/OperationCanceledError.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>

namespace Engine {
namespace {

TaskScheduler* current = nullptr;

// After the tick streams, so that update-phase continuations follow the per-frame ticks.
const bool registered = (Runtime::RegisterSystemFactory(210, [] { return std::make_unique<TaskScheduler>(); }), true);

} // namespace

// ---- FrameWait ----------------------------------------------------------------------------------------------------

FrameWait::~FrameWait() {
    // A pointer left in a list after the wait is gone would be polled or resumed later.
    if (_scheduler && _place != Place::None) _scheduler->Remove(*this);
}

// Current() comes first: with no runtime it throws before the handle is stored or the wait is
// listed.
void FrameWait::SuspendUntilPolled(std::coroutine_handle<> handle, FramePhase phase) {
    TaskScheduler& scheduler = TaskScheduler::Current();
    _handle = handle;
    scheduler.Poll(*this, phase);
}

void FrameWait::SuspendUntilReady(std::coroutine_handle<> handle) {
    TaskScheduler& scheduler = TaskScheduler::Current();
    _handle = handle;
    scheduler.Park(*this);
}

// Acts on a parked wait only, so a second wake cannot queue the same wait twice.
void FrameWait::MakeReady() noexcept {
    if (_scheduler && _place == Place::Parked) _scheduler->Ready(*this);
}

// A stored error wins over a cancellation when both are set.
void FrameWait::ThrowIfFailed() const {
    if (_error) std::rethrow_exception(_error);
    if (_cancelled) throw OperationCanceledError();
}

// ---- TaskScheduler ------------------------------------------------------------------------------------------------

TaskScheduler::TaskScheduler() {
    current = this;
}

TaskScheduler::~TaskScheduler() {
    current = nullptr;
    // Pending fire-and-forget tasks die with the runtime; destroying a frame destroys the tasks it awaits.
    while (!_detached.empty()) {
        // The set is read afresh each round and the entry leaves it before destroy(), because
        // destructors run by the frame may change the set.
        auto handle = std::coroutine_handle<>::from_address(*_detached.begin());
        _detached.erase(_detached.begin());
        handle.destroy();
    }
    // Tasks still owned by someone stay suspended until their owner drops them; they must not call back here.
    auto orphan = [](std::vector<FrameWait*>& list) {
        for (FrameWait* wait : list)
            if (wait) {
                wait->_scheduler = nullptr;
                wait->_place = FrameWait::Place::None;
            }
        list.clear();
    };
    for (std::size_t i = 0; i < phaseCount; ++i) {
        orphan(_polled[i]);
        orphan(_polling[i]);
    }
    orphan(_ready);
    orphan(_resuming);
}

TaskScheduler& TaskScheduler::Current() {
    if (!current) throw InvalidOperationError("Awaiting on the frame loop needs a running runtime; none is running.");
    return *current;
}

TaskScheduler* TaskScheduler::TryCurrent() noexcept {
    return current;
}

std::size_t TaskScheduler::PendingWaitCount() const noexcept {
    // Parked waits stand in no list, so they come from the counter; slots nulled by a run or by
    // Remove are not counted.
    std::size_t count = _parked;
    auto live = [](const std::vector<FrameWait*>& list) {
        return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](FrameWait* w) { return w; }));
    };
    for (std::size_t i = 0; i < phaseCount; ++i)
        count += live(_polled[i]) + live(_polling[i]);
    return count + live(_ready) + live(_resuming);
}

// Polls run first, so a promise completed by a polled continuation resumes in this same call. One
// completed while RunReady is resuming waits for the next phase run.
void TaskScheduler::OnPhase(FramePhase phase) {
    RunPolls(static_cast<std::size_t>(phase));
    RunReady();
}

void TaskScheduler::RunPolls(std::size_t phase) {
    std::vector<FrameWait*>& polling = _polling[phase];
    // After the swap _polled[phase] is empty and collects the waits added during this run as well
    // as those not done yet, so a wait is polled at most once per run.
    polling.swap(_polled[phase]);
    for (std::size_t i = 0; i < polling.size(); ++i) {
        FrameWait* wait = polling[i];
        if (!wait) continue; // removed while an earlier entry resumed
        bool done;
        try {
            done = wait->Poll();
        } catch (...) {
            wait->SetError(std::current_exception());
            done = true;
        }
        // Emptied before resume(), which may destroy the wait along with its coroutine; the
        // pointer must not be used after that call.
        polling[i] = nullptr;
        if (!done) {
            _polled[phase].push_back(wait);
            continue;
        }
        wait->_place = FrameWait::Place::None;
        wait->_handle.resume();
    }
    polling.clear();
}

void TaskScheduler::RunReady() {
    if (_ready.empty()) return;
    // Waits made ready by the continuations below go into the emptied _ready, so this loop cannot
    // be kept going by promises that complete each other.
    _resuming.swap(_ready);
    for (std::size_t i = 0; i < _resuming.size(); ++i) {
        FrameWait* wait = _resuming[i];
        if (!wait) continue;
        _resuming[i] = nullptr;
        wait->_place = FrameWait::Place::None;
        wait->_handle.resume();
    }
    _resuming.clear();
}

void TaskScheduler::Poll(FrameWait& wait, FramePhase phase) {
    wait._scheduler = this;
    wait._place = FrameWait::Place::Polled;
    wait._phase = phase;
    _polled[static_cast<std::size_t>(phase)].push_back(&wait);
}

// Only the count records a parked wait. Whatever will complete it must keep the pointer itself, as
// PromiseState does in _waiters.
void TaskScheduler::Park(FrameWait& wait) {
    wait._scheduler = this;
    wait._place = FrameWait::Place::Parked;
    ++_parked;
}

void TaskScheduler::Ready(FrameWait& wait) noexcept {
    if (wait._place != FrameWait::Place::Parked) return;
    --_parked;
    wait._place = FrameWait::Place::Ready;
    _ready.push_back(&wait);
}

// Nulls the slot instead of removing it: RunPolls and RunReady may be walking this list by index,
// and a shift would make them skip an entry.
bool TaskScheduler::Erase(std::vector<FrameWait*>& list, const FrameWait& wait) noexcept {
    auto it = std::find(list.begin(), list.end(), &wait);
    if (it == list.end()) return false;
    *it = nullptr;
    return true;
}

void TaskScheduler::Remove(FrameWait& wait) noexcept {
    const std::size_t phase = static_cast<std::size_t>(wait._phase);
    switch (wait._place) {
    case FrameWait::Place::Polled:
        // During a run the wait may be in either list: still in _polling, or already put back into
        // _polled because it was not done.
        if (!Erase(_polled[phase], wait)) Erase(_polling[phase], wait);
        break;
    case FrameWait::Place::Parked:
        --_parked;
        break;
    case FrameWait::Place::Ready:
        if (!Erase(_ready, wait)) Erase(_resuming, wait);
        break;
    case FrameWait::Place::None:
        break;
    }
    wait._place = FrameWait::Place::None;
}

void TaskScheduler::TrackDetached(std::coroutine_handle<> handle) {
    _detached.insert(handle.address());
}

void TaskScheduler::UntrackDetached(std::coroutine_handle<> handle) noexcept {
    _detached.erase(handle.address());
}

} // namespace Engine
