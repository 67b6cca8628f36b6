#include "engine/async/FrameWaits.hpp"

#include "engine/async/FrameWait.hpp"
#include "engine/async/TaskScheduler.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Time.hpp"

#include <stdexcept>

namespace Engine::Async {
namespace {

// Polls `step` once per run of the phase after the token test; `step` answers true when the wait is over.
template <class Step>
class PolledWait final : public FrameWait {
public:
    PolledWait(Step step, CancellationToken token, FramePhase phase)
        : _step(std::move(step)), _token(std::move(token)), _phase(phase) {}

    bool await_ready() const noexcept { return _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> handle) { SuspendUntilPolled(handle, _phase); }
    void await_resume() {
        if (_token.IsCancellationRequested() && !_finished) SetCancelled();
        ThrowIfFailed();
    }

    bool Poll() override {
        if (_token.IsCancellationRequested()) return true;
        _finished = _step();
        return _finished;
    }

private:
    Step _step;
    CancellationToken _token;
    FramePhase _phase;
    bool _finished = false;
};

// Fails at the call, inside the returned task, when no runtime runs.
void RequireRuntime() {
    TaskScheduler::Current();
}

} // namespace

Task<void> Delay(float seconds, CancellationToken token, bool ignoreTimeScale, FramePhase phase) {
    RequireRuntime();
    if (!(seconds >= 0.f)) throw std::invalid_argument("Delay needs a duration of 0 or more seconds.");
    const int startFrame = Time::frameCount();
    double elapsed = 0.0;
    auto step = [=]() mutable {
        if (Time::frameCount() == startFrame) return false;
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The same tolerance as the fixed-step accumulator, so float frame times land on the expected frame.
        return elapsed + 1e-5 >= seconds;
    };
    co_await PolledWait<decltype(step)>(std::move(step), std::move(token), phase);
}

Task<void> DelayFrame(int frames, CancellationToken token, FramePhase phase) {
    RequireRuntime();
    if (frames < 0) throw std::invalid_argument("DelayFrame needs a frame count of 0 or more.");
    token.ThrowIfCancellationRequested();
    if (frames == 0) co_return;
    int lastFrame = Time::frameCount();
    int remaining = frames;
    auto step = [=]() mutable {
        if (Time::frameCount() == lastFrame) return false;
        lastFrame = Time::frameCount();
        return --remaining == 0;
    };
    co_await PolledWait<decltype(step)>(std::move(step), std::move(token), phase);
}

Task<void> NextFrame(CancellationToken token, FramePhase phase) {
    return DelayFrame(1, std::move(token), phase);
}

Task<void> Yield(CancellationToken token, FramePhase phase) {
    RequireRuntime();
    auto step = [] { return true; };
    co_await PolledWait<decltype(step)>(step, std::move(token), phase);
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token, FramePhase phase) {
    RequireRuntime();
    if (!predicate) throw ArgumentNullError("predicate");
    auto step = [predicate = std::move(predicate)] { return predicate(); };
    co_await PolledWait<decltype(step)>(std::move(step), std::move(token), phase);
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token, FramePhase phase) {
    RequireRuntime();
    if (!predicate) throw ArgumentNullError("predicate");
    auto step = [predicate = std::move(predicate)] { return !predicate(); };
    co_await PolledWait<decltype(step)>(std::move(step), std::move(token), phase);
}

} // namespace Engine::Async
