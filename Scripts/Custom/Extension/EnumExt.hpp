#pragma once
// EnumExt: extension functions over enumeration values, receiver first. Here: the value's underlying integer as a
// checked 32-bit number.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Vantor::EnumExt {

// Raises std::overflow_error when the underlying value lies outside the signed 32-bit range.
template <class T>
requires std::is_enum_v<T>
constexpr std::int32_t ToInt(T value) {
    const auto raw = static_cast<std::underlying_type_t<T>>(value);
    if (!std::in_range<std::int32_t>(raw))
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(raw);
}

} // namespace Vantor::EnumExt
