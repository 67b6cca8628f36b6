#pragma once
// Delegate<R(Args...)>: a multicast callback with an ordered invocation list. Entries are removable by the id Add
// returned, or, for bound member functions, by the same (object, method) pair; Invoke runs a snapshot of the list,
// so handlers may add or remove entries while it runs, and returns the last handler's value.

#include "engine/core/Errors.hpp"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;
    using Id = std::uint64_t;

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& function) {
        Add(std::forward<F>(function));
    }

    // Appends a callable; the id removes exactly this entry later.
    template <class F>
    Id Add(F&& function) {
        Entry entry{Function(std::forward<F>(function)), nullptr, {}, NextId()};
        _entries.push_back(std::move(entry));
        return _entries.back().id;
    }

    // Appends a member function bound to an object; Remove(object, method) takes it off again.
    template <class T, class M>
    Id Add(T* object, M method) {
        Entry entry{[object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); },
                    object, MethodKey(method), NextId()};
        _entries.push_back(std::move(entry));
        return _entries.back().id;
    }

    // Appends the other delegate's entries, as combining two invocation lists does.
    Delegate& operator+=(const Delegate& other) {
        _entries.insert(_entries.end(), other._entries.begin(), other._entries.end());
        return *this;
    }
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate& operator+=(F&& function) {
        Add(std::forward<F>(function));
        return *this;
    }

    // Removes the last entry with this id; answers whether one was found.
    bool Remove(Id id) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->id == id) {
                _entries.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    template <class T, class M>
    bool Remove(T* object, M method) {
        const auto key = MethodKey(method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->target == object && it->method == key) {
                _entries.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    void Clear() noexcept { _entries.clear(); }
    bool IsEmpty() const noexcept { return _entries.empty(); }
    explicit operator bool() const noexcept { return !_entries.empty(); }
    std::size_t Count() const noexcept { return _entries.size(); }
    // The entries' callables in invocation order, for callers that run them one at a time.
    std::vector<Function> GetInvocationList() const {
        std::vector<Function> list;
        list.reserve(_entries.size());
        for (const Entry& entry : _entries)
            list.push_back(entry.function);
        return list;
    }

    // Runs every entry of a snapshot in order; throws NullReferenceError when the list is empty.
    R Invoke(Args... args) const {
        if (_entries.empty()) throw NullReferenceError("Invoke of an empty delegate.");
        const std::vector<Entry> snapshot = _entries;
        for (std::size_t i = 0; i + 1 < snapshot.size(); ++i)
            snapshot[i].function(args...);
        return snapshot.back().function(std::forward<Args>(args)...);
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

private:
    using Key = std::vector<unsigned char>;

    struct Entry {
        Function function;
        const void* target;
        Key method;
        Id id;
    };

    template <class M>
    static Key MethodKey(M method) {
        Key key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    static Id NextId() noexcept {
        static std::atomic<Id> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    std::vector<Entry> _entries;
};

} // namespace Engine
