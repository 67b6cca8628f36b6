#pragma once
// MulticastDelegateExt: the length of a multicast callback's invocation list, receiver first; a null pointer or an
// empty callback has none.

#include "engine/core/Delegate.hpp"
#include "engine/core/Errors.hpp"

namespace Vantor::MulticastDelegateExt {

template <class S>
int GetLengthIfNotNull(const Engine::Delegate<S>* self) noexcept {
    return self ? static_cast<int>(self->Count()) : 0;
}
// A null callback raises NullReferenceError.
template <class S>
int GetLength(const Engine::Delegate<S>* self) {
    if (!self) throw Engine::NullReferenceError("GetLength: the callback is null.");
    return static_cast<int>(self->Count());
}
template <class S>
bool IsNullOrEmpty(const Engine::Delegate<S>* self) noexcept {
    return !self || self->IsEmpty();
}
template <class S>
bool IsNotNullOrEmpty(const Engine::Delegate<S>* self) noexcept {
    return !IsNullOrEmpty(self);
}

} // namespace Vantor::MulticastDelegateExt
