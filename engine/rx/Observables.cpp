/*
 * Builds cold streams on top of the hot tick streams: each subscription gets its own counter and
 * clock, kept inside the tick callback it registers. EveryPhase replaces each tick by a running
 * number, while the timers add up frame time and emit when a due time is reached. Arguments are
 * checked when the stream is made, but the runtime is needed only once somebody subscribes.
 */
#include "engine/rx/Observables.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

#include <stdexcept>

namespace Engine {

namespace Detail {
void LogStreamError(const std::exception_ptr& error) noexcept {
    try {
        // Rethrowing is how the message inside an exception_ptr is reached; the pointer must not
        // be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled stream error: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled stream error: unknown exception");
    }
}
} // namespace Detail

namespace Observables {

Observable<std::int64_t> EveryPhase(FramePhase phase) {
    return Observable<std::int64_t>([phase](Observer<std::int64_t> down) {
        std::int64_t count = 0;
        // The mutable lambda owns its copy of count, so a second subscriber starts again at 0.
        // Error and completion pass through unchanged.
        return RxTickSystem::Ticks(phase).SubscribeRaw(Observer<Unit>{[down, count](const Unit&) mutable {
                                                                          if (down.onNext) down.onNext(count++);
                                                                      },
                                                                      down.onError, down.onCompleted});
    });
}

namespace {

// Without a period the timer fires once.
Observable<std::int64_t> MakeTimer(float dueSeconds, std::optional<float> period, bool ignoreTimeScale) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(dueSeconds >= 0.f)) throw std::invalid_argument("A timer needs a due time of 0 or more seconds.");
    // The -1 is never added to a due time, since the callback returns earlier when there is no
    // period.
    const float periodSeconds = period.value_or(-1.f);
    return Observable<std::int64_t>([=](Observer<std::int64_t> down) -> Disposable {
        Observable<Unit> ticks = RxTickSystem::Ticks(FramePhase::Update);
        auto relay = std::make_shared<Detail::Relay<std::int64_t>>();
        relay->down = std::move(down);
        const int startFrame = Time::frameCount();
        double elapsed = 0.0;
        double due = dueSeconds;
        std::int64_t count = 0;
        Observer<Unit> tick{[=](const Unit&) mutable {
                                // A tick that still arrives in the subscribing frame adds no time,
                                // so even a due time of 0 waits for a later frame.
                                if (Time::frameCount() == startFrame) return;
                                elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
                                // The fixed-step tolerance, so float frame times land on the expected frame.
                                if (elapsed + 1e-5 < due) return;
                                relay->Next(count++);
                                if (!period) {
                                    relay->Completed();
                                    return;
                                }
                                due += periodSeconds;
                                // Skips missed periods instead of catching up. With due 1, period
                                // 0.5 and a long frame that brings elapsed to 2.2, one value goes
                                // out, due becomes 1.5, which has passed too, and is moved to 2.7.
                                // Without such a lag, due keeps its grid and late frames add no
                                // drift.
                                if (elapsed + 1e-5 >= due) due = elapsed + periodSeconds;
                            },
                            nullptr, nullptr};
        return Detail::Relay<std::int64_t>::Attach(relay, ticks.SubscribeRaw(std::move(tick)));
    });
}

} // namespace

Observable<std::int64_t> Timer(float dueSeconds, bool ignoreTimeScale) {
    return MakeTimer(dueSeconds, std::nullopt, ignoreTimeScale);
}

Observable<std::int64_t> Timer(float dueSeconds, float periodSeconds, bool ignoreTimeScale) {
    if (!(periodSeconds > 0.f)) throw std::invalid_argument("A repeating timer needs a period above 0 seconds.");
    return MakeTimer(dueSeconds, periodSeconds, ignoreTimeScale);
}

} // namespace Observables
} // namespace Engine
