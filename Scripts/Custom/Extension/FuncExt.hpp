#pragma once
// FuncExt: calls of value-returning callbacks, receiver first: the callback's value or a given result when it is
// not set, and tests of a boolean multicast callback over each member of its invocation list.

#include "engine/core/Delegate.hpp"
#include "engine/core/Errors.hpp"

#include <concepts>
#include <type_traits>
#include <utility>

namespace Vantor::FuncExt {

// self(args...) when self is set (a multicast callback answers its last member's value), else result, which is
// taken as the callback's own result type (a text literal for a callback answering a string).
template <class F, class R>
requires std::invocable<const F&> && std::convertible_to<R, std::invoke_result_t<const F&>>
    std::invoke_result_t<const F&> Call(const F& self, R&& result) {
    if (self) return self();
    return std::forward<R>(result);
}
template <class F, class T, class R>
requires std::invocable<const F&, const T&> && std::convertible_to<R, std::invoke_result_t<const F&, const T&>>
    std::invoke_result_t<const F&, const T&> Call(const F& self, const T& arg, R&& result) {
    if (self) return self(arg);
    return std::forward<R>(result);
}
template <class F, class T1, class T2, class R>
requires std::invocable<const F&, const T1&, const T2&> &&
    std::convertible_to<R, std::invoke_result_t<const F&, const T1&, const T2&>>
        std::invoke_result_t<const F&, const T1&, const T2&> Call(const F& self, const T1& arg1, const T2& arg2,
                                                                  R&& result) {
    if (self) return self(arg1, arg2);
    return std::forward<R>(result);
}
template <class F, class T1, class T2, class T3, class R>
requires std::invocable<const F&, const T1&, const T2&, const T3&> &&
    std::convertible_to<R, std::invoke_result_t<const F&, const T1&, const T2&, const T3&>>
        std::invoke_result_t<const F&, const T1&, const T2&, const T3&>
        Call(const F& self, const T1& arg1, const T2& arg2, const T3& arg3, R&& result) {
    if (self) return self(arg1, arg2, arg3);
    return std::forward<R>(result);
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
