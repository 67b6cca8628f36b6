#pragma once
// Helpers over durations: the date-time with the same tick count (0001-01-01 plus the duration) and the date
// patterns of that date-time.

#include "Scripts/Custom/Extension/DateTimeExt.hpp"
#include "Scripts/Custom/Extension/TimeSpan.hpp"

namespace Vantor::TimeSpanExt {

// A negative duration, or one past the last date, raises std::out_of_range.
inline DateTime ToDateTime(const TimeSpan& s) {
    return DateTime::FromTicks(s.ticks);
}

inline std::u16string ToPattern(const TimeSpan& s) {
    return DateTimeExt::ToPattern(ToDateTime(s));
}
inline std::u16string ToShortDatePattern(const TimeSpan& s) {
    return DateTimeExt::ToShortDatePattern(ToDateTime(s));
}
inline std::u16string ToLongDatePattern(const TimeSpan& s) {
    return DateTimeExt::ToLongDatePattern(ToDateTime(s));
}
inline std::u16string ToFullDateTimePattern(const TimeSpan& s) {
    return DateTimeExt::ToFullDateTimePattern(ToDateTime(s));
}
inline std::u16string ToMiddleDateTimePattern(const TimeSpan& s) {
    return DateTimeExt::ToMiddleDateTimePattern(ToDateTime(s));
}
inline std::u16string ToShortTimePattern(const TimeSpan& s) {
    return DateTimeExt::ToShortTimePattern(ToDateTime(s));
}
inline std::u16string ToLongTimePattern(const TimeSpan& s) {
    return DateTimeExt::ToLongTimePattern(ToDateTime(s));
}

} // namespace Vantor::TimeSpanExt
