#pragma once
// TimerUtility: an owned timer on the frame loop: an optional delay, then cycles of a set length with start, update
// and completion callbacks, for a number of cycles or without end. It can be driven by hand or awaited.

#include "Scripts/Custom/Utility/TimerUpdateType.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/CancellationTokenSource.hpp"
#include "engine/async/Task.hpp"
#include "engine/rx/Disposable.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace Vantor {

class TimerUtility {
public:
    static constexpr float DefaultSetTime = 1.f;
    static constexpr int DefaultMaxActionCount = 0;

    using StartAction = std::function<void(int actionCount)>;
    using UpdateAction = std::function<void(float timer)>;
    using CompleteAction = std::function<void(int actionCount)>;

    explicit TimerUtility(float setTime = DefaultSetTime);
    ~TimerUtility() { Dispose(); }
    TimerUtility(const TimerUtility&) = delete;
    TimerUtility& operator=(const TimerUtility&) = delete;

    float timer() const noexcept { return _timer; }
    float totalTimer() const noexcept { return _totalTimer; }
    float setTime() const noexcept { return _setTime; }
    float delayTime() const noexcept { return _delayTime; }
    int actionCount() const noexcept { return _actionCount; }
    int maxActionCount() const noexcept { return _maxActionCount; }
    bool isComplete() const noexcept { return _isComplete; }
    bool isUnscaleTime() const noexcept { return _isUnscaleTime; }

    TimerUtility& SetTime(float setTime) noexcept;
    TimerUtility& SetDelay(float delayTime) noexcept;
    // std::out_of_range for a value outside the enumeration; the value stays stored.
    TimerUtility& SetUpdate(TimerUpdateType updateType);
    TimerUtility& SetCount(int maxCount) noexcept;
    TimerUtility& SetUnscaleTime(bool flag = true);
    // Counters and flags back to their start values, then Dispose; the cycle length and the update type stay.
    TimerUtility& Reset();

    // Ends the current run, if any.
    void Dispose();

    // One tick; public so that a caller may drive the timer by hand. Errors of the callbacks propagate.
    void UpdateTimerAction(const StartAction& startAct, const UpdateAction& updateAct, const CompleteAction& compAct);

    // Starts a run on the chosen tick, ending any previous one. The run ends when it completes, on Dispose or when
    // ct is cancelled; an error of a callback is logged and ends the run. Disposing the returned handle only
    // unlinks the tick subscription from the run's cancellation.
    Engine::Disposable SetTimerAction(StartAction startAct, UpdateAction updateAct, CompleteAction compAct,
                                      Engine::CancellationToken ct = {});
    // Starts a run and completes with it. Ends with OperationCanceledError when ct is cancelled or when the run is
    // ended before it completes (Dispose, Reset or a newer run), so no awaiter is left waiting for ever.
    Engine::Task<void> SetTimerActionTask(StartAction startAct, UpdateAction updateAct, CompleteAction compAct,
                                          Engine::CancellationToken ct = {});

    // 0 for a cycle length of 0, else the share of the cycle done, in [0, 1].
    float GetProgressValue() const noexcept;

private:
    void ConfigureTimeSource();
    bool MayGoOn() const noexcept;

    float _timer = 0.f;
    float _totalTimer = 0.f;
    float _setTime = DefaultSetTime;
    float _delayTime = 0.f;
    int _actionCount = 0;
    int _maxActionCount = DefaultMaxActionCount;
    bool _isComplete = false;
    bool _isUnscaleTime = false;
    TimerUpdateType _timerUpdateType = TimerUpdateType::PerFrame;
    Engine::Disposable _updateSubscription;
    Engine::Disposable _tickSubscription;
    std::optional<Engine::CancellationTokenSource> _cts;
    std::function<float()> _getDeltaTime;
    // Shared with the awaiters of the current run, so a wait outlives neither the run nor the timer.
    struct RunWatch {
        bool ended = false;
        bool completed = false;
    };
    std::shared_ptr<RunWatch> _watch;
    // Expires with the timer, so a tick can tell that a callback destroyed it.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace Vantor
