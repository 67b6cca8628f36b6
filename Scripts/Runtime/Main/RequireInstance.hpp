#pragma once
// RequireInstance<T>: the live singleton of T for code that cannot go on without it; a missing one raises the
// null-reference error, which the level's sequences end on quietly, instead of a read through null.

#include "Scripts/Custom/Core/TypeShortName.hpp"

#include "engine/core/Errors.hpp"

#include <string>

namespace Vantor::Main {

template <class T>
T& RequireInstance() {
    T* found = T::instance();
    if (!found) throw Engine::NullReferenceError("No " + std::string(TypeShortName<T>()) + " is running.");
    return *found;
}

} // namespace Vantor::Main
