#pragma once
// LongPressGestureStatus: the phase of a long press as the gesture adapter reports it; the values are stable, since
// callers store and compare them as numbers.

#include <cstdint>

namespace Vantor {

enum class LongPressGestureStatus : std::int32_t { Began = 0, Executing = 1, Ended = 2 };

} // namespace Vantor
