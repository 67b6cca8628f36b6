#pragma once
// ActionExt: safe calls of callbacks without a result, receiver first: call when set, or run a fallback instead.
// A callback is the platform's multicast Delegate (an empty one stands for null) or a std::function.

#include "engine/core/Errors.hpp"

#include <utility>

namespace Vantor::ActionExt {

namespace Detail {
template <class D>
void RunFallback(const D& defaultValue) {
    if (!defaultValue) throw Engine::NullReferenceError("CallOrDefault: neither the callback nor the fallback is set.");
    defaultValue();
}
} // namespace Detail

// Invokes action with the arguments when it is set; otherwise nothing.
template <class F, class... A>
requires(sizeof...(A) <= 4) void Call(const F& action, A&&... args) {
    if (action) action(std::forward<A>(args)...);
}

// self(args...) when self is set, else defaultValue(); both unset raises NullReferenceError.
template <class F, class D>
void CallOrDefault(const F& self, const D& defaultValue) {
    if (self) return self();
    Detail::RunFallback(defaultValue);
}
template <class F, class T, class D>
void CallOrDefault(const F& self, T&& arg, const D& defaultValue) {
    if (self) return self(std::forward<T>(arg));
    Detail::RunFallback(defaultValue);
}
template <class F, class T1, class T2, class D>
void CallOrDefault(const F& self, T1&& arg1, T2&& arg2, const D& defaultValue) {
    if (self) return self(std::forward<T1>(arg1), std::forward<T2>(arg2));
    Detail::RunFallback(defaultValue);
}

} // namespace Vantor::ActionExt
