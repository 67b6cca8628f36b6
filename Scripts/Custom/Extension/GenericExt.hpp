#pragma once
// Helpers over any value: whether it equals one of a set of values.

#include <ranges>

namespace Vantor::GenericExt {

// By the value's own equality; the first match ends the search.
template <class T, std::ranges::input_range R>
bool ContainsAny(const T& self, const R& values) {
    for (const auto& v : values)
        if (self == v) return true;
    return false;
}

} // namespace Vantor::GenericExt
