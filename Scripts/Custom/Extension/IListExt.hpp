#pragma once
// IListExt: extension functions over indexable lists, receiver first. Here: the largest and smallest 32-bit key of
// the elements, seeded with the opposite end of the range so an empty list answers the seed.

#include "Scripts/Custom/Core/CheckedCall.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

namespace Vantor::IListExt {

// Largest key; std::numeric_limits<int32_t>::min() for an empty list (the selector is then never called).
template <class List, class Selector>
std::int32_t Max(const List& self, Selector&& selector) {
    std::int32_t result = std::numeric_limits<std::int32_t>::min();
    for (std::size_t index = 0; index < std::size(self); ++index) {
        const std::int32_t key = Detail::CheckedCall(selector, self[index]);
        if (result < key) result = key;
    }
    return result;
}

// Smallest key; std::numeric_limits<int32_t>::max() for an empty list (the selector is then never called).
template <class List, class Selector>
std::int32_t Min(const List& self, Selector&& selector) {
    std::int32_t result = std::numeric_limits<std::int32_t>::max();
    for (std::size_t index = 0; index < std::size(self); ++index) {
        const std::int32_t key = Detail::CheckedCall(selector, self[index]);
        if (key < result) result = key;
    }
    return result;
}

} // namespace Vantor::IListExt
