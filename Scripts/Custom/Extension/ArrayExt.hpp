#pragma once
// ArrayExt: extension functions over arrays, receiver first. Here: visiting every element in index order.

#include "Scripts/Custom/Core/CheckedCall.hpp"

#include <cstddef>
#include <iterator>

namespace Vantor::ArrayExt {

// Calls action on each element, index 0 first. Each slot is read just before its call, so a change the action makes
// to a later slot is seen; an empty callback fails at the first element only. Returns the array.
template <class Array, class F>
Array& ForEach(Array& array, F&& action) {
    for (std::size_t index = 0; index < std::size(array); ++index)
        Detail::CheckedCall(action, array[index]);
    return array;
}

} // namespace Vantor::ArrayExt
