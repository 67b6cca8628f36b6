/*
 * Runs a timer as a chain of ticks: SetTimerAction subscribes to a frame or physics stream, and
 * each tick calls UpdateTimerAction, which adds the delta time, waits out the delay and fires the
 * callbacks. Dispose is the common way out, used before a new run, on completion, on a callback
 * error and by Reset. The shared RunWatch carries the outcome to SetTimerActionTask, which may
 * outlast the timer itself.
 */
#include "Scripts/Custom/Utility/TimerUtility.hpp"

#include "engine/async/FrameWaits.hpp"
#include "engine/async/OperationCanceledError.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/rx/Observables.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace Vantor {

namespace {

// A physics step lasts fixedDeltaTime of game time; in real time that is longer or shorter by the time scale.
float UnscaledFixedDeltaTime() noexcept {
    // With a step of 0.02 and a scale of 0.5, a step lasts 0.04 real seconds; a scale of 0 would
    // divide by zero, so the plain step is returned.
    const float scale = Engine::Time::timeScale();
    return scale > 0.f ? Engine::Time::fixedDeltaTime() / scale : Engine::Time::fixedDeltaTime();
}

// Kept out of the coroutine body: the compiler mishandles a throw there after an await.
void ThrowIfStopped(bool completed) {
    if (!completed) throw Engine::OperationCanceledError("The timer was stopped before it completed.");
}

} // namespace

TimerUtility::TimerUtility(float setTime) : _setTime(std::max(setTime, 0.f)) {
    ConfigureTimeSource();
}

// The time already run in the cycle stays, so a length shortened below it completes the cycle on
// the next counted tick.
TimerUtility& TimerUtility::SetTime(float setTime) noexcept {
    _setTime = std::max(setTime, 0.f);
    _isComplete = false;
    return *this;
}

TimerUtility& TimerUtility::SetDelay(float delayTime) noexcept {
    _delayTime = std::max(delayTime, 0.f);
    return *this;
}

TimerUtility& TimerUtility::SetUpdate(TimerUpdateType updateType) {
    _timerUpdateType = updateType;
    ConfigureTimeSource();
    return *this;
}

// A count of 0 or below means cycles without end; the cycles done so far are forgotten.
TimerUtility& TimerUtility::SetCount(int maxCount) noexcept {
    _actionCount = 0;
    _maxActionCount = maxCount;
    return *this;
}

TimerUtility& TimerUtility::SetUnscaleTime(bool flag) {
    _isUnscaleTime = flag;
    ConfigureTimeSource();
    return *this;
}

TimerUtility& TimerUtility::Reset() {
    _timer = 0.f;
    _totalTimer = 0.f;
    _delayTime = 0.f;
    _actionCount = 0;
    _maxActionCount = 0;
    _isComplete = false;
    _isUnscaleTime = false;
    ConfigureTimeSource();
    Dispose();
    return *this;
}

// Elapsed times and the cycle count are left as they are; Reset is what clears them.
void TimerUtility::Dispose() {
    _updateSubscription.Dispose();
    _updateSubscription = {};
    if (_cts) {
        if (!_cts->IsDisposed()) _cts->Cancel();
        _cts.reset();
    }
    // The tick stream ends with the cancellation already; this also covers a stream that ignores it.
    _tickSubscription.Dispose();
    _tickSubscription = {};
    if (_watch) {
        // Set before the pointer is released, because an awaiter holds its own share of the watch
        // and learns of the end only through this flag.
        _watch->ended = true;
        _watch.reset();
    }
    _isComplete = false;
}

// Must run after each change of _isUnscaleTime or _timerUpdateType, since ticks call the stored
// function without looking at either.
void TimerUtility::ConfigureTimeSource() {
    switch (_timerUpdateType) {
    case TimerUpdateType::PerFrame:
        _getDeltaTime = _isUnscaleTime ? &Engine::Time::unscaledDeltaTime : &Engine::Time::deltaTime;
        return;
    case TimerUpdateType::PerPhysicsStep:
        _getDeltaTime = _isUnscaleTime ? &UnscaledFixedDeltaTime : &Engine::Time::fixedDeltaTime;
        return;
    }
    throw std::out_of_range("updateType: " + std::to_string(static_cast<int>(_timerUpdateType)) +
                            " is not a timer update type.");
}

bool TimerUtility::MayGoOn() const noexcept {
    return _totalTimer >= _delayTime && (_maxActionCount <= 0 || _actionCount < _maxActionCount);
}

void TimerUtility::UpdateTimerAction(const StartAction& startAct, const UpdateAction& updateAct,
                                     const CompleteAction& compAct) {
    const float dt = _getDeltaTime();
    _totalTimer += dt;
    // The tick that reaches the delay counts in full: with a delay of 1 and ticks of 0.4, the
    // third tick (1.2) starts the cycle and brings _timer to 0.4.
    if (_totalTimer < _delayTime) return;
    if (_maxActionCount > 0 && _actionCount >= _maxActionCount) return;
    // A callback may destroy this timer; nothing of it is touched once it is gone.
    const std::weak_ptr<const bool> alive = _alive;
    // A _timer of exactly 0 marks the start of a cycle, which is why a finished cycle that goes on
    // sets it back to 0.
    if (startAct && _timer == 0.f) {
        startAct(_actionCount);
        if (alive.expired()) return;
    }
    _timer += dt;
    if (updateAct) {
        updateAct(_timer);
        if (alive.expired()) return;
    }
    if (_timer < _setTime) return;

    // Counted before MayGoOn is asked: with a maximum of 3, the third completion finds 3 < 3 false
    // and leaves _timer at _setTime, so the progress stays full.
    ++_actionCount;
    // An overshoot is not carried into the next cycle.
    _timer = MayGoOn() ? 0.f : _setTime;
    if (compAct) {
        compAct(_actionCount);
        if (alive.expired()) return;
    }
    // A completion callback may have changed the counts, so the rule is asked again.
    if (MayGoOn()) return;
    // Dispose releases _watch and clears _isComplete, so the watch is held here first and both
    // completion flags are set afterwards. The watch is null when the timer is driven by hand.
    const std::shared_ptr<RunWatch> watch = _watch;
    Dispose();
    _isComplete = true;
    if (watch) watch->completed = true;
}

Engine::Disposable TimerUtility::SetTimerAction(StartAction startAct, UpdateAction updateAct, CompleteAction compAct,
                                                Engine::CancellationToken ct) {
    Dispose();
    // Linked to the caller's token, so either that token or the Cancel in Dispose stops the tick
    // stream.
    _cts.emplace(Engine::CancellationTokenSource::CreateLinkedTokenSource({ct}));
    _watch = std::make_shared<RunWatch>();
    const Engine::CancellationToken token = _cts->Token();
    Engine::Observable<std::int64_t> ticks = _timerUpdateType == TimerUpdateType::PerPhysicsStep
                                                 ? Engine::Observables::EveryFixedUpdate()
                                                 : Engine::Observables::EveryUpdate();
    _tickSubscription =
        ticks.TakeUntil(token).Subscribe([this, startAct = std::move(startAct), updateAct = std::move(updateAct),
                                          compAct = std::move(compAct)](std::int64_t) {
            const std::weak_ptr<const bool> alive = _alive;
            try {
                UpdateTimerAction(startAct, updateAct, compAct);
            } catch (const std::exception& error) {
                // Dispose needs a living timer; the log line below uses no member and so runs
                // either way.
                if (!alive.expired()) Dispose();
                Engine::Log::Error(std::string("A timer callback failed and the timer stopped: ") + error.what());
            }
        });
    // Cancelling the caller's token ends the run the same way Dispose does.
    token.Register([watch = std::weak_ptr<RunWatch>(_watch)] {
        // Held weakly, so the registration does not prolong the watch and does nothing once the
        // run is released.
        if (auto live = watch.lock()) live->ended = true;
    });
    _updateSubscription = _tickSubscription.AddTo(token);
    return _updateSubscription;
}

Engine::Task<void> TimerUtility::SetTimerActionTask(StartAction startAct, UpdateAction updateAct,
                                                    CompleteAction compAct, Engine::CancellationToken ct) {
    SetTimerAction(std::move(startAct), std::move(updateAct), std::move(compAct), ct);
    // The conditions capture the watch, not the timer: a newer run replaces _watch, yet this wait
    // still sees the end of its own run.
    std::function<bool()> ended = [watch = _watch] { return watch->ended; };
    std::function<bool()> completed = [watch = _watch] { return watch->completed; };
    co_await Engine::Async::WaitUntil(std::move(ended), ct);
    ThrowIfStopped(completed());
}

float TimerUtility::GetProgressValue() const noexcept {
    // Avoids 0 / 0; the clamp below covers an update callback that asks after an overshoot, such
    // as 1.1 of 1.
    if (_setTime == 0.f) return 0.f;
    return Engine::Mathf::Clamp01(_timer / _setTime);
}

} // namespace Vantor
