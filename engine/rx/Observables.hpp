#pragma once
// Stream factories: ticks of the frame loop (each emits its count since the subscription, from 0), timers on frame
// time, merging, and the per-frame watch of a value. Ticks and timers need a running runtime: subscribing outside
// one throws InvalidOperationError.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/RxTickSystem.hpp"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine::Observables {

// One value per run of the phase, the first at its next run.
Observable<std::int64_t> EveryPhase(FramePhase phase);
inline Observable<std::int64_t> EveryUpdate() {
    return EveryPhase(FramePhase::Update);
}
// Once per physics step (0.02 s of game time), after the components' fixed-update steps.
inline Observable<std::int64_t> EveryFixedUpdate() {
    return EveryPhase(FramePhase::BeforeFixedStep);
}
inline Observable<std::int64_t> EveryLateUpdate() {
    return EveryPhase(FramePhase::LateUpdate);
}
inline Observable<std::int64_t> EveryEndOfFrame() {
    return EveryPhase(FramePhase::EndOfFrame);
}

// Emits 0 once `dueSeconds` of frame time have passed (counted from the frame after the subscription, in the update
// phase), then completes.
Observable<std::int64_t> Timer(float dueSeconds, bool ignoreTimeScale = false);
// Emits 0, 1, 2... first after `dueSeconds`, then every `periodSeconds` (at most one value per frame).
Observable<std::int64_t> Timer(float dueSeconds, float periodSeconds, bool ignoreTimeScale = false);
inline Observable<std::int64_t> Interval(float periodSeconds, bool ignoreTimeScale = false) {
    return Timer(periodSeconds, periodSeconds, ignoreTimeScale);
}

template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>::MergeAll(std::move(sources));
}
template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
    return Observable<T>::MergeAll(std::vector<Observable<T>>{first, more...});
}

// The getter's value at once, then each change seen once per frame in the phase; completes when the target is
// destroyed.
template <class T, class Getter>
requires std::is_base_of_v<Object, T>
auto ObserveEveryValueChanged(T& target, Getter getter, FramePhase phase = FramePhase::Update) {
    using V = std::decay_t<std::invoke_result_t<Getter&, T&>>;
    Ref<T> ref(target);
    return Observable<V>([ref, getter, phase](Observer<V> down) mutable -> Disposable {
        Observable<Unit> ticks = RxTickSystem::Ticks(phase);
        T* object = ref.Get();
        if (!object) {
            if (down.onCompleted) down.onCompleted();
            return {};
        }
        auto relay = std::make_shared<Detail::Relay<V>>();
        relay->down = std::move(down);
        std::optional<V> last = getter(*object);
        relay->Next(*last);
        if (relay->done) return {};
        Observer<Unit> tick{[relay, ref, getter, last](const Unit&) mutable {
                                T* live = ref.Get();
                                if (!live) {
                                    relay->Completed();
                                    return;
                                }
                                V value = getter(*live);
                                if (value == *last) return;
                                last = value;
                                relay->Next(value);
                            },
                            nullptr, nullptr};
        return Detail::Relay<V>::Attach(relay, ticks.SubscribeRaw(std::move(tick)));
    });
}

} // namespace Engine::Observables
