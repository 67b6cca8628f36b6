/*
 * Checks date values counted in ticks from the first day of year 1, their text patterns, the
 * conversion to and from Unix seconds, and durations shown as dates. The pattern helpers read the
 * current culture, so those tests set it with a CultureScope. One test changes the process-wide
 * ICU time zone and puts it back.
 */
#include "Scripts/Custom/Extension/DateTimeExt.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/TimeSpanExt.hpp"

#include <gtest/gtest.h>

#include <unicode/timezone.h>

#include <memory>

namespace {

using namespace Vantor;

std::string U8(const std::u16string& s) {
    return Utf16::ToUtf8(s);
}

TEST(DateTime, PartsRoundTripThroughTicks) {
    struct Row {
        int y, mo, d, h, mi, s;
    };
    // The rows cover the first representable moment, a leap day, the Unix epoch and the last
    // representable day.
    for (const auto& [y, mo, d, h, mi, s] :
         {Row{1, 1, 1, 0, 0, 0}, Row{2024, 2, 29, 23, 59, 59}, Row{1970, 1, 1, 0, 0, 0}, Row{9999, 12, 31, 1, 2, 3}}) {
        const DateTime t = DateTime::FromParts(y, mo, d, h, mi, s);
        EXPECT_EQ(t.Year(), y);
        EXPECT_EQ(t.Month(), mo);
        EXPECT_EQ(t.Day(), d);
        EXPECT_EQ(t.Hour(), h);
        EXPECT_EQ(t.Minute(), mi);
        EXPECT_EQ(t.Second(), s);
    }
    EXPECT_EQ(DateTime::FromParts(1, 1, 2).ticks, DateTime::TicksPerDay);
    EXPECT_EQ(DateTimeExt::UNIX_EPOCH.ticks, 621355968000000000LL);
    // 2023 is no leap year, and hours end at 23.
    EXPECT_THROW(DateTime::FromParts(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(2023, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
}

TEST(DateTimeExt, PatternsInTheCurrentCulture) {
    const DateTime t = DateTime::FromParts(2024, 3, 5, 14, 7, 9);
    {
        const CultureScope scope(Culture::Invariant());
        EXPECT_EQ(U8(DateTimeExt::ToPattern(t)), "2024/03/05 14:07:09");
        EXPECT_EQ(U8(DateTimeExt::ToShortDatePattern(t)), "2024/03/05");
        // The literals are split because a hex escape takes in all hex digits that follow it:
        // joined, \xB4 and 3 would be read as one escape.
        EXPECT_EQ(U8(DateTimeExt::ToLongDatePattern(t)), "2024\xE5\xB9\xB4"
                                                         "3\xE6\x9C\x88"
                                                         "5\xE6\x97\xA5");
        EXPECT_EQ(U8(DateTimeExt::ToFullDateTimePattern(t)), "2024\xE5\xB9\xB4"
                                                             "3\xE6\x9C\x88"
                                                             "5\xE6\x97\xA5 14:07:09");
        EXPECT_EQ(U8(DateTimeExt::ToMiddleDateTimePattern(t)), "03/05 14:07");
        EXPECT_EQ(U8(DateTimeExt::ToShortTimePattern(t)), "14:07");
        EXPECT_EQ(U8(DateTimeExt::ToLongTimePattern(t)), "14:07:09");
        // yyyy pads the year to four digits, yy keeps two, and d adds no zero.
        EXPECT_EQ(U8(DateTimeExt::Format(DateTime::FromParts(5, 1, 2), u"yyyy-yy-d")), "0005-05-2");
    }
    const CultureScope german(Culture::Named("de-DE"));
    // The slash in the pattern stands for the culture's date separator, a dot in German.
    EXPECT_EQ(U8(DateTimeExt::ToShortDatePattern(t)), "2024.03.05");
}

TEST(DateTimeExt, UnixSeconds) {
    // The nine extra ticks are less than a second and are dropped.
    const DateTime later = DateTime::FromTicks(DateTimeExt::UNIX_EPOCH.ticks + 90 * DateTime::TicksPerSecond + 9);
    EXPECT_EQ(DateTimeExt::ToUnixTime(later), 90u);
    // One second before the epoch is -1, which wraps to the largest unsigned 32-bit value.
    EXPECT_EQ(DateTimeExt::ToUnixTime(DateTime::FromParts(1969, 12, 31, 23, 59, 59)), 4294967295u);
    // The kind is ignored: a local midnight is not shifted to UTC first.
    EXPECT_EQ(DateTimeExt::ToUnixTime(DateTime::FromParts(1970, 1, 1, 0, 0, 0, DateTimeKind::Local)), 0u);
}

TEST(DateTimeExt, FromUnixTimeGivesLocalTime) {
    const DateTime fixed = DateTimeExt::FromUnixTime(DateTime{}, 0);
    EXPECT_EQ(fixed.kind, DateTimeKind::Local);
    const std::int64_t offset = fixed.ticks - DateTimeExt::UNIX_EPOCH.ticks;
    EXPECT_EQ(offset % (DateTime::TicksPerSecond * 60), 0) << "offsets are whole minutes";
    EXPECT_EQ(DateTimeExt::FromUnixTime(DateTime{}, 3600).ticks - fixed.ticks, 3600 * DateTime::TicksPerSecond);
    // This many seconds is over 12,000 years, which ends beyond year 9999.
    EXPECT_THROW(DateTimeExt::FromUnixTime(DateTime{}, 400'000'000'000LL), std::out_of_range);

    const std::unique_ptr<icu::TimeZone> previous(icu::TimeZone::createDefault());
    const std::unique_ptr<icu::TimeZone> tokyo(icu::TimeZone::createTimeZone("Asia/Tokyo"));
    // setDefault copies the zone, so both smart pointers keep ownership of theirs.
    icu::TimeZone::setDefault(*tokyo);
    const DateTime inTokyo = DateTimeExt::FromUnixTime(DateTime{}, 0);
    // Put back before the checks, so later tests run in the initial zone.
    icu::TimeZone::setDefault(*previous);
    // Tokyo is nine hours ahead of UTC, so the epoch falls at 09:00 on the same day.
    EXPECT_EQ(inTokyo.Hour(), 9);
    EXPECT_EQ(inTokyo.Day(), 1);
}

TEST(TimeSpanExt, DurationsAsDates) {
    const CultureScope scope(Culture::Invariant());
    const TimeSpan span = TimeSpan::FromSeconds(3 * 3600 + 4 * 60 + 5);
    EXPECT_EQ(TimeSpanExt::ToDateTime(span).ticks, span.ticks);
    EXPECT_EQ(U8(TimeSpanExt::ToLongTimePattern(span)), "03:04:05");
    // A span shorter than a day stays on the first day of year 1.
    EXPECT_EQ(U8(TimeSpanExt::ToShortDatePattern(span)), "0001/01/01");
    EXPECT_THROW(TimeSpanExt::ToDateTime(TimeSpan{-1}), std::out_of_range);
}

} // namespace
