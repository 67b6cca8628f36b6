#pragma once
// Observable<T>: a read-only stream, as a value that wraps its subscribe function, with the operators the game and
// its libraries use. Subscribe returns a Disposable that ends the subscription; a subscription also ends by itself
// when the stream completes or fails. A stream failure without an error handler is logged, never lost. Operator
// state is owned by the source's subscriber list, and the handles hold it weakly, so no chain keeps itself alive.

#include "engine/async/CancellationToken.hpp"
#include "engine/core/Errors.hpp"
#include "engine/rx/Disposable.hpp"
#include "engine/rx/Observer.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class Observable;

namespace Detail {

void LogStreamError(const std::exception_ptr& error) noexcept;

// The shared state of an operator's subscription: the downstream observer, the upstream subscription and the other
// subscriptions it ends with it.
template <class U>
struct Relay {
    Observer<U> down;
    Disposable upstream;
    std::vector<Disposable> others;
    Disposable self; // the handle Attach gave out; it reads as disposed once the subscription has ended
    bool done = false;
    bool stopped = false;

    void Next(const U& value) {
        if (!done && down.onNext) down.onNext(value);
    }
    void Error(std::exception_ptr error) {
        if (done) return;
        Stop();
        if (down.onError) down.onError(error);
    }
    void Completed() {
        if (done) return;
        Stop();
        if (down.onCompleted) down.onCompleted();
    }
    void Stop() {
        done = true;
        if (stopped) return;
        stopped = true;
        upstream.Dispose();
        auto ended = std::move(others);
        others.clear();
        for (Disposable& other : ended)
            other.Dispose();
        self.Dispose();
    }
    // Keeps another subscription that ends with this one, forgetting those that have ended already.
    void Hold(Disposable other) {
        if (stopped) {
            other.Dispose();
            return;
        }
        std::erase_if(others, [](const Disposable& d) { return d.IsDisposed(); });
        others.push_back(std::move(other));
    }
    // Keeps the upstream subscription (ending it at once when the stream already finished while subscribing).
    static Disposable Attach(const std::shared_ptr<Relay>& relay, Disposable upstream) {
        relay->upstream = upstream;
        std::weak_ptr<Relay> weak = relay;
        relay->self = Disposable::Create([weak] {
            if (auto r = weak.lock()) r->Stop();
        });
        if (relay->done) {
            relay->upstream.Dispose();
            relay->self.Dispose();
        }
        return relay->self;
    }
};

template <class F, class T>
constexpr bool takesIndex = std::is_invocable_v<F&, const T&, int>;

} // namespace Detail

template <class T>
class Observable {
public:
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    // An empty stream never emits.
    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    // The values go to onNext until the handle is disposed or the stream ends.
    Disposable Subscribe(Observer<T> observer) const {
        auto relay = std::make_shared<Detail::Relay<T>>();
        relay->down = std::move(observer);
        if (!relay->down.onError) relay->down.onError = [](std::exception_ptr error) { Detail::LogStreamError(error); };
        return Detail::Relay<T>::Attach(relay, SubscribeRaw(Forward(relay)));
    }
    template <class OnNext>
    requires std::is_invocable_v<OnNext&, const T&>
        Disposable Subscribe(OnNext onNext, std::function<void(std::exception_ptr)> onError = {},
                             std::function<void()> onCompleted = {})
    const { return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)}); }

    // Values that pass the test (which may take the value's index among all values).
    template <class F>
    Observable<T> Where(F predicate) const {
        return Lift<T>([predicate](const std::shared_ptr<Detail::Relay<T>>& relay) mutable {
            int index = 0;
            return [relay, predicate, index](const T& value) mutable {
                bool pass;
                if constexpr (Detail::takesIndex<F, T>)
                    pass = predicate(value, index++);
                else
                    pass = predicate(value);
                if (pass) relay->Next(value);
            };
        });
    }

    // Each value mapped (the map may take the value's index).
    template <class F>
    auto Select(F map) const {
        using U = std::decay_t<decltype(CallWithIndex(map, std::declval<const T&>(), 0))>;
        return Lift<U>([map](const std::shared_ptr<Detail::Relay<U>>& relay) mutable {
            int index = 0;
            return [relay, map, index](const T& value) mutable { relay->Next(CallWithIndex(map, value, index++)); };
        });
    }

    // The first `count` values, then completion.
    Observable<T> Take(int count) const {
        return Lift<T>(
            [count](const std::shared_ptr<Detail::Relay<T>>& relay) {
                int remaining = count;
                return [relay, remaining](const T& value) mutable {
                    if (relay->done) return;
                    relay->Next(value);
                    if (--remaining <= 0) relay->Completed();
                };
            },
            count <= 0);
    }

    // The first value, then completion; InvalidOperationError when the stream ends without one.
    Observable<T> First() const {
        auto source = *this;
        return Observable<T>([source](Observer<T> down) -> Disposable {
            auto relay = std::make_shared<Detail::Relay<T>>();
            relay->down = std::move(down);
            Observer<T> up{[relay](const T& value) {
                               if (relay->done) return;
                               relay->Next(value);
                               relay->Completed();
                           },
                           [relay](std::exception_ptr error) { relay->Error(error); },
                           [relay] {
                               relay->Error(
                                   std::make_exception_ptr(InvalidOperationError("The stream ended without a value.")));
                           }};
            return Detail::Relay<T>::Attach(relay, source.SubscribeRaw(std::move(up)));
        });
    }

    // Every value after the first `count`.
    Observable<T> Skip(int count) const {
        return Lift<T>([count](const std::shared_ptr<Detail::Relay<T>>& relay) {
            int skipped = 0;
            return [relay, count, skipped](const T& value) mutable {
                if (skipped < count) {
                    ++skipped;
                    return;
                }
                relay->Next(value);
            };
        });
    }

    // Values that differ from the one before.
    Observable<T> DistinctUntilChanged() const {
        return Lift<T>([](const std::shared_ptr<Detail::Relay<T>>& relay) {
            std::optional<T> last;
            return [relay, last](const T& value) mutable {
                if (last && *last == value) return;
                last = value;
                relay->Next(value);
            };
        });
    }

    // Completes when the token is cancelled (at once when it already is).
    Observable<T> TakeUntil(const CancellationToken& token) const {
        auto source = *this;
        return Observable<T>([source, token](Observer<T> down) -> Disposable {
            auto relay = std::make_shared<Detail::Relay<T>>();
            relay->down = std::move(down);
            std::weak_ptr<Detail::Relay<T>> weak = relay;
            auto registration = token.Register([weak] {
                if (auto r = weak.lock()) r->Completed();
            });
            if (relay->done) return {};
            relay->Hold(Disposable::Create([registration]() mutable { registration.Dispose(); }));
            return Detail::Relay<T>::Attach(relay, source.SubscribeRaw(Forward(relay)));
        });
    }

    // Completes at the other stream's first value (its completion alone changes nothing).
    template <class U>
    Observable<T> TakeUntil(const Observable<U>& other) const {
        auto source = *this;
        return Observable<T>([source, other](Observer<T> down) -> Disposable {
            auto relay = std::make_shared<Detail::Relay<T>>();
            relay->down = std::move(down);
            Disposable trigger =
                other.SubscribeRaw(Observer<U>{[relay](const U&) { relay->Completed(); },
                                               [relay](std::exception_ptr error) { relay->Error(error); }, nullptr});
            if (relay->done) {
                trigger.Dispose();
                return {};
            }
            relay->Hold(trigger);
            return Detail::Relay<T>::Attach(relay, source.SubscribeRaw(Forward(relay)));
        });
    }

    // Each value starts an inner stream; their values are merged. Completes when this stream and every inner one
    // have completed.
    template <class F>
    auto SelectMany(F project) const {
        using Inner = std::decay_t<std::invoke_result_t<F&, const T&>>;
        using U = typename Inner::ValueType;
        auto source = *this;
        return Observable<U>([source, project](Observer<U> down) -> Disposable {
            struct State : Detail::Relay<U> {
                int active = 1; // the outer stream counts as one
                void EndOne() {
                    if (--active == 0) this->Completed();
                }
            };
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            Observer<T> outer{[state, project](const T& value) mutable {
                                  if (state->done) return;
                                  ++state->active;
                                  Disposable inner = project(value).SubscribeRaw(
                                      Observer<U>{[state](const U& v) { state->Next(v); },
                                                  [state](std::exception_ptr error) { state->Error(error); },
                                                  [state] { state->EndOne(); }});
                                  state->Hold(inner);
                              },
                              [state](std::exception_ptr error) { state->Error(error); }, [state] { state->EndOne(); }};
            std::shared_ptr<Detail::Relay<U>> relay = state;
            return Detail::Relay<U>::Attach(relay, source.SubscribeRaw(std::move(outer)));
        });
    }

    // Values of both streams as they come; completes when both have completed.
    Observable<T> Merge(const Observable<T>& other) const {
        std::vector<Observable<T>> both{*this, other};
        return MergeAll(std::move(both));
    }
    static Observable<T> MergeAll(std::vector<Observable<T>> sources) {
        return Observable<T>([sources](Observer<T> down) -> Disposable {
            struct State : Detail::Relay<T> {
                std::size_t active = 0;
            };
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            state->active = sources.size();
            if (sources.empty()) state->Completed();
            for (const Observable<T>& source : sources) {
                if (state->done) break;
                state->Hold(source.SubscribeRaw(Observer<T>{[state](const T& v) { state->Next(v); },
                                                            [state](std::exception_ptr error) { state->Error(error); },
                                                            [state] {
                                                                if (--state->active == 0) state->Completed();
                                                            }}));
            }
            std::shared_ptr<Detail::Relay<T>> relay = state;
            return Detail::Relay<T>::Attach(relay, Disposable());
        });
    }

    // Subscribes without the ending rules of Subscribe (used by operators).
    Disposable SubscribeRaw(Observer<T> observer) const {
        if (!_subscribe) return {};
        return _subscribe(std::move(observer));
    }

    using ValueType = T;

private:
    template <class F>
    static decltype(auto) CallWithIndex(F& map, const T& value, int index) {
        if constexpr (Detail::takesIndex<F, T>)
            return map(value, index);
        else
            return map(value);
    }

    static Observer<T> Forward(const std::shared_ptr<Detail::Relay<T>>& relay) {
        return Observer<T>{[relay](const T& value) { relay->Next(value); },
                           [relay](std::exception_ptr error) { relay->Error(error); }, [relay] { relay->Completed(); }};
    }

    // An operator that changes only the value path; errors and completion pass through.
    template <class U, class MakeOnNext>
    Observable<U> Lift(MakeOnNext makeOnNext, bool completeAtOnce = false) const {
        auto source = *this;
        return Observable<U>([source, makeOnNext, completeAtOnce](Observer<U> down) mutable -> Disposable {
            auto relay = std::make_shared<Detail::Relay<U>>();
            relay->down = std::move(down);
            if (completeAtOnce) {
                relay->Completed();
                return {};
            }
            Observer<T> up{makeOnNext(relay), [relay](std::exception_ptr error) { relay->Error(error); },
                           [relay] { relay->Completed(); }};
            return Detail::Relay<U>::Attach(relay, source.SubscribeRaw(std::move(up)));
        });
    }

    SubscribeFunction _subscribe;
};

} // namespace Engine
