#pragma once
// Subject<T>: a hot stream with a push side. Every current subscriber receives each pushed value; later subscribers
// get no earlier values, and one that subscribes while a value is being pushed first sees the next one. After
// OnCompleted or OnError nothing more is pushed and new subscribers are told at once. Subscriptions may be disposed
// at any time, also while the subject is pushing; an error thrown by one subscriber does not keep the others from
// the value and is rethrown to the pusher afterwards.

#include "engine/rx/Disposable.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/Observer.hpp"

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class Subject {
public:
    Subject() : _state(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // Each push holds the state, so a subscriber may destroy the subject's owner while it is notified.
    void OnNext(const T& value) {
        auto state = _state;
        state->Emit(
            [&](Observer<T>& o) {
                if (o.onNext) o.onNext(value);
            },
            false);
    }
    void OnError(std::exception_ptr error) {
        auto state = _state;
        if (state->Terminate(error))
            state->Emit(
                [&](Observer<T>& o) {
                    if (o.onError) o.onError(error);
                },
                true);
    }
    void OnCompleted() {
        auto state = _state;
        if (state->Terminate(nullptr))
            state->Emit(
                [](Observer<T>& o) {
                    if (o.onCompleted) o.onCompleted();
                },
                true);
    }

    bool HasObservers() const noexcept { return _state->ObserverCount() > 0; }
    bool IsTerminated() const noexcept { return _state->terminated; }

    // The read-only view handed to subscribers.
    Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = _state;
        return Observable<T>([weak](Observer<T> observer) -> Disposable {
            auto state = weak.lock();
            if (!state) {
                // A subject that is gone pushes nothing more: the subscriber is told the stream ended.
                if (observer.onCompleted) observer.onCompleted();
                return {};
            }
            return state->Add(std::move(observer), weak);
        });
    }
    Disposable Subscribe(Observer<T> observer) const { return AsObservable().Subscribe(std::move(observer)); }

private:
    struct Entry {
        Observer<T> observer;
        std::uint64_t id;
        bool active = true;
    };

    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        std::exception_ptr error;
        std::uint64_t nextId = 1;
        int emitting = 0;
        bool terminated = false;

        std::size_t ObserverCount() const noexcept {
            std::size_t count = 0;
            for (auto& entry : entries)
                count += entry->active ? 1 : 0;
            return count;
        }

        Disposable Add(Observer<T> observer, std::weak_ptr<State> weak) {
            if (terminated) {
                if (error) {
                    if (observer.onError) observer.onError(error);
                } else if (observer.onCompleted) {
                    observer.onCompleted();
                }
                return {};
            }
            auto entry = std::make_shared<Entry>(Entry{std::move(observer), nextId++});
            entries.push_back(entry);
            std::weak_ptr<Entry> weakEntry = entry;
            return Disposable::Create([weak, weakEntry] {
                auto state = weak.lock();
                auto target = weakEntry.lock();
                if (state && target) state->Remove(*target);
            });
        }

        void Remove(Entry& entry) {
            entry.active = false;
            if (emitting == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !e->active; });
        }

        bool Terminate(std::exception_ptr terminal) {
            if (terminated) return false;
            terminated = true;
            error = std::move(terminal);
            return true;
        }

        template <class F>
        void Emit(F&& call, bool terminal) {
            if (terminated && !terminal) return;
            std::exception_ptr first;
            ++emitting;
            const std::size_t count = entries.size(); // subscribers added while pushing wait for the next value
            for (std::size_t i = 0; i < count; ++i) {
                std::shared_ptr<Entry> entry = entries[i];
                if (!entry->active) continue;
                if (terminal) entry->active = false;
                try {
                    call(entry->observer);
                } catch (...) {
                    if (!first) first = std::current_exception();
                }
            }
            if (--emitting == 0) Compact();
            if (first) std::rethrow_exception(first);
        }
    };

    std::shared_ptr<State> _state;
};

} // namespace Engine
