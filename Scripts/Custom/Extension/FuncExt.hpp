#pragma once
// FuncExt: calls of value-returning callbacks, receiver first: the callback's value or a given result when it is
// not set, and tests of a boolean multicast callback over each member of its invocation list.

#include "engine/core/Delegate.hpp"
#include "engine/core/Errors.hpp"

#include <utility>

namespace Vantor::FuncExt {

// self(args...) when self is set (a multicast callback answers its last member's value), else result.
template <class F, class R>
R Call(const F& self, R result) {
    return self ? self() : std::move(result);
}
template <class F, class T, class R>
R Call(const F& self, const T& arg, R result) {
    return self ? self(arg) : std::move(result);
}
template <class F, class T1, class T2, class R>
R Call(const F& self, const T1& arg1, const T2& arg2, R result) {
    return self ? self(arg1, arg2) : std::move(result);
}
template <class F, class T1, class T2, class T3, class R>
R Call(const F& self, const T1& arg1, const T2& arg2, const T3& arg3, R result) {
    return self ? self(arg1, arg2, arg3) : std::move(result);
}

namespace Detail {
// Calls the members in order while each answers `keepGoingOn`; answers whether the walk reached the end.
template <class... Args, class... A>
bool Walk(const Engine::Delegate<bool(Args...)>& self, bool keepGoingOn, const A&... args) {
    if (self.IsEmpty()) throw Engine::NullReferenceError("The callback is null.");
    for (const auto& member : self.GetInvocationList())
        if (member(args...) != keepGoingOn) return false;
    return true;
}
} // namespace Detail

// True when every member answers true; stops at the first false.
template <class... Args, class... A>
requires(sizeof...(A) <= 3) bool All(const Engine::Delegate<bool(Args...)>& self, const A&... args) {
    return Detail::Walk(self, true, args...);
}
// True when some member answers true; stops at the first true.
template <class... Args, class... A>
requires(sizeof...(A) <= 3) bool Any(const Engine::Delegate<bool(Args...)>& self, const A&... args) {
    return !Detail::Walk(self, false, args...);
}

} // namespace Vantor::FuncExt
