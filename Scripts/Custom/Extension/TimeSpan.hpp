#pragma once
// TimeSpan: a signed duration in 100-nanosecond ticks, the unit DateTime counts in.

#include <cstdint>

namespace Vantor {

struct TimeSpan {
    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(std::int64_t seconds) noexcept { return {seconds * 10'000'000}; }
    friend constexpr bool operator==(const TimeSpan&, const TimeSpan&) noexcept = default;
};

} // namespace Vantor
