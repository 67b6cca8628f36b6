/*
 * Writes dates as text from small letter patterns and turns Unix seconds into local time. The
 * named pattern functions each pass a fixed pattern to Format, which walks it run by run and pads
 * numbers through Digits. The current culture affects only what "/" and ":" become.
 */
#include "Scripts/Custom/Extension/DateTimeExt.hpp"
#include "Scripts/Custom/Extension/Culture.hpp"

#include <unicode/timezone.h>

#include <memory>

namespace Vantor::DateTimeExt {

namespace {

// Appends the value padded with zeros to the width, never cut: 7 at width 2 gives "07", 2024 at
// width 2 gives "2024". Zero produces no digits in the loop, so its text comes wholly from the
// padding.
void Digits(std::u16string& out, int value, std::size_t width) {
    std::u16string text;
    for (; value > 0; value /= 10)
        text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
    if (text.size() < width) text.insert(0, width - text.size(), u'0');
    out += text;
}

} // namespace

std::u16string Format(const DateTime& d, std::u16string_view pattern) {
    const Culture& culture = Culture::Current();
    std::u16string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char16_t c = pattern[i];
        // The length of a run of equal characters is the minimum width of the field, so "M" gives
        // "1" and "MM" gives "01".
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        switch (c) {
        case u'y':
            // One or two letters give the year within its century, so 2005 is "5" or "05"; three
            // or more give the full year.
            if (run <= 2)
                Digits(out, d.Year() % 100, run);
            else
                Digits(out, d.Year(), run);
            break;
        case u'M':
            Digits(out, d.Month(), run);
            break;
        case u'd':
            Digits(out, d.Day(), run);
            break;
        case u'H':
            Digits(out, d.Hour(), run);
            break;
        case u'm':
            Digits(out, d.Minute(), run);
            break;
        case u's':
            Digits(out, d.Second(), run);
            break;
        case u'/':
            for (std::size_t k = 0; k < run; ++k)
                out += culture.dateSeparator();
            break;
        case u':':
            for (std::size_t k = 0; k < run; ++k)
                out += culture.timeSeparator();
            break;
        // Everything else is copied as it stands, including letters that are not handled above.
        default:
            out.append(run, c);
        }
        i += run;
    }
    return out;
}

std::u16string ToPattern(const DateTime& d) {
    return Format(d, u"yyyy/MM/dd HH:mm:ss");
}
std::u16string ToShortDatePattern(const DateTime& d) {
    return Format(d, u"yyyy/MM/dd");
}
std::u16string ToLongDatePattern(const DateTime& d) {
    // Month and day are single letters and so unpadded, unlike in the slash patterns.
    return Format(d, u"yyyy\u5E74M\u6708d\u65E5");
}
std::u16string ToFullDateTimePattern(const DateTime& d) {
    return Format(d, u"yyyy\u5E74M\u6708d\u65E5 HH:mm:ss");
}
std::u16string ToMiddleDateTimePattern(const DateTime& d) {
    return Format(d, u"MM/dd HH:mm");
}
std::u16string ToShortTimePattern(const DateTime& d) {
    return Format(d, u"HH:mm");
}
std::u16string ToLongTimePattern(const DateTime& d) {
    return Format(d, u"HH:mm:ss");
}

std::uint32_t ToUnixTime(const DateTime& d) noexcept {
    return static_cast<std::uint32_t>((d.ticks - UNIX_EPOCH.ticks) / DateTime::TicksPerSecond);
}

DateTime FromUnixTime(const DateTime&, std::int64_t seconds) {
    constexpr std::int64_t limit = DateTime::MaxTicks / DateTime::TicksPerSecond;
    // Keeps the multiplication and the addition below within 64 bits. It is wider than the valid
    // dates; FromTicks makes the exact check at the end and throws the same exception type.
    if (seconds > limit || seconds < -limit) throw std::out_of_range("The seconds lie outside the dates.");
    const std::int64_t utc = UNIX_EPOCH.ticks + seconds * DateTime::TicksPerSecond;
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // ICU wants milliseconds, and false says that the time given is UTC, not local.
    zone->getOffset(static_cast<UDate>(seconds) * 1000.0, false, raw, dst, status);
    // Offsets come in milliseconds, each 10,000 ticks: nine hours is 32,400,000 ms, or
    // 324,000,000,000 ticks. If the lookup fails, the offset is zero and the clock reading stays
    // in UTC.
    const std::int64_t offset = U_SUCCESS(status) ? (std::int64_t{raw} + dst) * 10'000 : 0;
    return DateTime::FromTicks(utc + offset, DateTimeKind::Local);
}

} // namespace Vantor::DateTimeExt
