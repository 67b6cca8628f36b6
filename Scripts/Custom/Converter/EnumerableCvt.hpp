#pragma once
// EnumerableCvt: lazy index ranges 0, 1, ..., count - 1, with the count checked when the range is made.

#include <cstdint>
#include <limits>
#include <ranges>
#include <stdexcept>

namespace Vantor::EnumerableCvt {

// Raises std::out_of_range for a negative count.
inline std::ranges::iota_view<std::int32_t, std::int32_t> Range(std::int32_t count) {
    if (count < 0) throw std::out_of_range("count must not be negative.");
    return std::views::iota(std::int32_t{0}, count);
}

// The count is taken as a signed 32-bit value: counts above its range are rejected like negative ones.
inline std::ranges::iota_view<std::int32_t, std::int32_t> Range(std::uint32_t count) {
    if (count > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::out_of_range("count must not be negative.");
    return Range(static_cast<std::int32_t>(count));
}

} // namespace Vantor::EnumerableCvt
