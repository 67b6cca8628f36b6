#pragma once
// Helpers over dates: fixed patterns in the current culture ("/" and ":" become the culture's date and time
// separators; 年, 月 and 日 stay as they are) and Unix seconds both ways.

#include "Scripts/Custom/Extension/DateTime.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor::DateTimeExt {

inline constexpr DateTime UNIX_EPOCH{DateTime::FromParts(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc)};

// A custom pattern of yyyy, yy, M, MM, d, dd, H, HH, m, mm, s, ss, "/" and ":"; every other unit is literal.
std::u16string Format(const DateTime& d, std::u16string_view pattern);

std::u16string ToPattern(const DateTime& d);
std::u16string ToShortDatePattern(const DateTime& d);
std::u16string ToLongDatePattern(const DateTime& d);
std::u16string ToFullDateTimePattern(const DateTime& d);
std::u16string ToMiddleDateTimePattern(const DateTime& d);
std::u16string ToShortTimePattern(const DateTime& d);
std::u16string ToLongTimePattern(const DateTime& d);

// Whole seconds since the epoch, truncated; the kind is not looked at and dates before 1970 wrap around.
std::uint32_t ToUnixTime(const DateTime& d) noexcept;
// The epoch plus the seconds, in local time; the receiver is not used.
DateTime FromUnixTime(const DateTime& d, std::int64_t seconds);

} // namespace Vantor::DateTimeExt
