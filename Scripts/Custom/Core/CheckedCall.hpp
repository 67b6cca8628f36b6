#pragma once
// CheckedCall: calls a callback that may be empty (a std::function or a function pointer), raising the null-reference
// error at the call, the way a null delegate fails only when it is first invoked.

#include "engine/core/Errors.hpp"

#include <functional>
#include <type_traits>
#include <utility>

namespace Vantor::Detail {

template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

template <class F>
constexpr bool IsEmptyCallable(const F& callable) noexcept {
    using Plain = std::remove_cvref_t<F>;
    if constexpr (std::is_pointer_v<Plain> || std::is_member_pointer_v<Plain> || IsStdFunction<Plain>::value)
        return !callable;
    else
        return false;
}

// For members that take a callback they keep or hand on: an empty one is refused at the call, by name.
template <class F>
void RequireCallback(const F& callable, const char* name) {
    if (IsEmptyCallable(callable)) throw Engine::ArgumentNullError(name);
}

template <class F, class... A>
decltype(auto) CheckedCall(F&& callable, A&&... args) {
    if (IsEmptyCallable(callable)) throw Engine::NullReferenceError("The callback is empty.");
    return std::invoke(std::forward<F>(callable), std::forward<A>(args)...);
}

} // namespace Vantor::Detail
