/*
 * Checks how text turns into numbers, booleans, characters, dates and decimals, and how values
 * turn back into text. The parsing functions come in forms that differ in how they fail: an empty
 * optional, a fallback value, or an exception that tells malformed text from a value out of range.
 * Tests that depend on separators or date order hold a CultureScope, so their expectations do not
 * hinge on the machine's settings. In the tables an empty optional stands for rejected text.
 */
#include "Scripts/Custom/Extension/StringParseExt.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"
#include "Scripts/Custom/Extension/ObjectExt.hpp"

#include <gtest/gtest.h>

#include <unicode/timezone.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace Vantor;
namespace P = StringParseExt;

TEST(StringParseExt, IntegerTable) {
    const CultureScope scope(Culture::Invariant());
    struct Row {
        const char16_t* text;
        std::optional<std::int32_t> expected;
    };
    // Blanks around the number and one leading sign are accepted, a blank inside it is not.
    // 2147483648 is one above the int32 maximum, while -2147483648 still fits. The last row is an
    // Arabic-Indic digit, so a digit outside ASCII is rejected.
    for (const auto& [text, expected] :
         {Row{u" 42 ", 42}, Row{u"4 2", {}}, Row{u"2147483648", {}}, Row{u"-2147483648", INT32_MIN}, Row{u"+7", 7},
          Row{u"\t-0\n", 0}, Row{u"", {}}, Row{u"-", {}}, Row{u"1.0", {}}, Row{u"١", {}}}) {
        SCOPED_TRACE(Utf16::ToUtf8(text));
        EXPECT_EQ(P::ToIntOrNull(text), expected);
        EXPECT_EQ(P::IsInt(text), expected.has_value());
        EXPECT_EQ(P::ToIntOrDefault(text, 7), expected.value_or(7));
    }
    EXPECT_EQ(P::ToIntOrDefault(u"x"), 0);
    EXPECT_THROW(P::ToInt(u"x"), FormatError);
    // The first value would fit in 64 bits and the second would not, yet both must count as
    // overflow, not as malformed text.
    EXPECT_THROW(P::ToInt(u"99999999999"), std::overflow_error);
    EXPECT_THROW(P::ToInt(u"99999999999999999999999"), std::overflow_error);
}

TEST(StringParseExt, RangesOfEachIntegerType) {
    EXPECT_EQ(P::ToByteOrDefault(u"-1", 9), 9);
    EXPECT_THROW(P::ToByte(u"-1"), std::overflow_error);
    EXPECT_EQ(P::ToByteOrNull(u"255"), std::uint8_t{255});
    EXPECT_FALSE(P::IsByte(u"256"));
    EXPECT_EQ(P::ToSByteOrNull(u"-128"), std::int8_t{-128});
    EXPECT_FALSE(P::IsSByte(u"128"));
    EXPECT_EQ(P::ToShortOrNull(u"-32768"), std::int16_t{-32768});
    EXPECT_FALSE(P::IsUShort(u"65536"));
    EXPECT_EQ(P::ToUIntOrNull(u"4294967295"), 4294967295u);
    // The magnitude is one more than the largest int64, so a parser that reads it as positive and
    // then negates it would fail here.
    EXPECT_EQ(P::ToLongOrNull(u"-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(P::IsLong(u"9223372036854775808"));
    EXPECT_EQ(P::ToULongOrNull(u"18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(P::IsULong(u"18446744073709551616"));
    EXPECT_EQ(P::ToULongOrNull(u"-0"), 0u);
}

TEST(StringParseExt, FloatsInTheCurrentCulture) {
    {
        const CultureScope scope(Culture::Invariant());
        EXPECT_EQ(P::ToDoubleOrNull(u" 1,234.5 "), 1234.5);
        EXPECT_EQ(P::ToDoubleOrNull(u"-1.5e3"), -1500.0);
        EXPECT_EQ(P::ToFloatOrNull(u".5"), 0.5f);
        EXPECT_EQ(P::ToDoubleOrNull(u"-Infinity"), -std::numeric_limits<double>::infinity());
        EXPECT_TRUE(std::isnan(P::ToDouble(u"nan")));
        // Unlike the integers, a double that is too large is no failure: 1e400 lies above the
        // maximum of about 1.8e308 and becomes infinity.
        EXPECT_EQ(P::ToDoubleOrNull(u"1e400"), std::numeric_limits<double>::infinity());
        EXPECT_FALSE(P::IsDouble(u"1.2.3"));
        EXPECT_FALSE(P::IsDouble(u"1e"));
        EXPECT_FALSE(P::IsFloat(u""));
        EXPECT_THROW(P::ToFloat(u"abc"), FormatError);
    }
    const CultureScope scope(Culture::Named("de-DE"));
    EXPECT_EQ(P::ToDoubleOrNull(u"1.234,5"), 1234.5);
    EXPECT_EQ(P::ToFloatOrNull(u"2,25"), 2.25f);
}

TEST(StringParseExt, BooleansAndCharacters) {
    EXPECT_EQ(P::ToBooleanOrNull(u"TRUE"), true);
    EXPECT_EQ(P::ToBooleanOrNull(u" false "), false);
    EXPECT_EQ(P::ToBooleanOrNull(u"yes"), std::nullopt);
    EXPECT_EQ(P::ToBooleanOrNull(u"1"), std::nullopt);
    EXPECT_EQ(P::ToCharOrNull(u"ab"), std::nullopt);
    EXPECT_EQ(P::ToCharOrNull(u"\u3042"), u'\u3042');
    // A character here is one UTF-16 unit. U+3042 fits in one, but U+1F600 needs a surrogate pair
    // and is rejected.
    EXPECT_FALSE(P::IsChar(u"\U0001F600"));
    EXPECT_EQ(P::ToCharOrDefault(u""), u'\0');
}

TEST(StringParseExt, ToIntReplaceStringKeepsOnlyDigits) {
    // Sign, group comma and decimal point are dropped before parsing, so -12 reads as 12 and 3.25
    // as 325. Text with no digit left is malformed, and 2147483648 overflows an int by one.
    EXPECT_EQ(P::ToIntReplaceString(u"Lv.-12"), 12);
    EXPECT_EQ(P::ToIntReplaceString(u"1,234"), 1234);
    EXPECT_EQ(P::ToIntReplaceString(u"3.25"), 325);
    EXPECT_THROW(P::ToIntReplaceString(u"none"), FormatError);
    EXPECT_THROW(P::ToIntReplaceString(u"x2147483648"), std::overflow_error);
}

TEST(ObjectExt, FormatWithCommaGroupsNumbers) {
    const CultureScope scope(Culture::Invariant());
    EXPECT_EQ(ObjectExt::FormatWithComma(1234567), u"1,234,567");
    // The half goes away from zero; rounding to the even neighbour would give 1,234.
    EXPECT_EQ(ObjectExt::FormatWithComma(1234.5), u"1,235");
    EXPECT_EQ(ObjectExt::FormatWithComma(-999.4f), u"-999");
    EXPECT_EQ(ObjectExt::FormatWithComma(u"text"), u"text");
    EXPECT_EQ(ObjectExt::FormatWithComma(nullptr), u"");
    const CultureScope german(Culture::Named("de-DE"));
    EXPECT_EQ(ObjectExt::FormatWithComma(1234567), u"1.234.567");
}

TEST(ObjectExt, ToValueNeedsTheExactType) {
    const std::any five = std::int32_t{5};
    // The any holds an int32 and is not widened to int64, so the fallback comes back, or 0 when
    // none is given.
    EXPECT_EQ(ObjectExt::ToValue<std::int64_t>(five, 9), 9);
    EXPECT_EQ(ObjectExt::ToValue<std::int64_t>(five), 0);
    EXPECT_EQ(ObjectExt::ToValue<std::int32_t>(five), 5);
    EXPECT_EQ(ObjectExt::ToValue<std::int32_t>(std::any{}, 3), 3);
}

TEST(FormatArg, CompositeFormatting) {
    const Culture& c = Culture::Invariant();
    EXPECT_EQ(FormatArg::Composite(u"{0} + {1} = {2:N1}", {1, 2u, 3.0}, c), u"1 + 2 = 3.0");
    EXPECT_EQ(FormatArg::Composite(u"[{0,4}|{0,-4}]", {7}, c), u"[   7|7   ]");
    EXPECT_EQ(FormatArg::Composite(u"{{{0}}}", {u"x"}, c), u"{x}");
    // D4 pads the digits without counting the sign. The null adds nothing, which leaves the blank
    // before it at the end.
    EXPECT_EQ(FormatArg::Composite(u"{0:D4} {1} {2}", {-12, true, nullptr}, c), u"-0012 True ");
    // A float is printed at its own precision; widened to double first, it would show as
    // 0.10000000149011612.
    EXPECT_EQ(FormatArg::Composite(u"{0}", {0.1f}, c), u"0.1");
    // With the single argument 1.5 these fail in turn for an index past the arguments, a missing
    // closing brace, a lone closing brace, an index that is no number, and an integer format
    // applied to a fraction.
    for (const char16_t* bad : {u"{1}", u"{0", u"}", u"{x}", u"{0:D2}"}) {
        EXPECT_THROW(FormatArg::Composite(bad, {1.5}, c), FormatError) << Utf16::ToUtf8(bad);
    }
}

} // namespace

namespace {

using namespace Vantor;

TEST(StringParseExt, DatesInTheCulturesOrder) {
    struct Row {
        const char* culture;
        const char16_t* text;
        std::optional<DateTime> expected;
    };
    // The culture decides whether 3/5 is 5 March or 3 May, while the form with T is read year
    // first. Two-digit years fall in different centuries: 24 is 2024, 99 is 1999. A second has
    // 10000000 ticks, so .5 adds 5000000. Rejected are a day that does not exist, a missing year,
    // mixed separators, hour 25, a one-digit minute, trailing text, a fraction point without
    // digits and an offset of 25 hours.
    const Row rows[] = {
        {"en-US", u"3/5/2024", DateTime::FromParts(2024, 3, 5)},
        {"en-GB", u"3/5/2024", DateTime::FromParts(2024, 5, 3)},
        {"de-DE", u"05.03.2024 14:07:09", DateTime::FromParts(2024, 3, 5, 14, 7, 9)},
        {"ja-JP", u"2024/03/05 14:07", DateTime::FromParts(2024, 3, 5, 14, 7)},
        {"en-US", u" 2024-03-05T01:02:03 ", DateTime::FromParts(2024, 3, 5, 1, 2, 3)},
        {"en-US", u"3/5/24", DateTime::FromParts(2024, 3, 5)},
        {"en-US", u"3/5/99", DateTime::FromParts(1999, 3, 5)},
        {"en-US", u"2/30/2024", std::nullopt},
        {"en-US", u"3/5", std::nullopt},
        {"en-US", u"3/5-2024", std::nullopt},
        {"en-US", u"3/5/2024 25:00", std::nullopt},
        {"en-US", u"3/5/2024 1:5", std::nullopt},
        {"en-US", u"3/5/2024 x", std::nullopt},
        {"en-US", u"2024-03-05T14:07:09.1234567",
         DateTime::FromTicks(DateTime::FromParts(2024, 3, 5, 14, 7, 9).ticks + 1234567)},
        {"en-US", u"2024-03-05T14:07:09.5",
         DateTime::FromTicks(DateTime::FromParts(2024, 3, 5, 14, 7, 9).ticks + 5000000)},
        {"en-US", u"2024-03-05T14:07:09.", std::nullopt},
        {"en-US", u"2024-03-05T14:07:09+25:00", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.culture) + " " + Utf16::ToUtf8(row.text));
        const CultureScope scope(Culture::Named(row.culture));
        EXPECT_EQ(StringParseExt::ToDateTimeOrNull(row.text), row.expected);
    }
    EXPECT_EQ(StringParseExt::ToDateTimeOrDefault(u"never").ticks, 0);
    EXPECT_THROW(StringParseExt::ToDateTime(u"never"), FormatError);
}

// A text that names its zone is the same instant in the local zone (here Tokyo, 9 hours ahead of UTC).
TEST(StringParseExt, DatesWithAZoneBecomeLocal) {
    // createDefault and createTimeZone hand over new objects, hence the owning pointers.
    // setDefault copies the zone it is given, so ownership stays here.
    const std::unique_ptr<icu::TimeZone> previous(icu::TimeZone::createDefault());
    const std::unique_ptr<icu::TimeZone> tokyo(icu::TimeZone::createTimeZone("Asia/Tokyo"));
    icu::TimeZone::setDefault(*tokyo);
    const CultureScope scope(Culture::Named("en-US"));
    // The last row crosses midnight: 20:07:09 at -05:30 is 01:37:09 UTC on the 6th, and nine hours
    // more make 10:37:09 in Tokyo.
    const struct {
        const char16_t* text;
        DateTime expected;
    } rows[] = {
        {u"2024-03-05T14:07:09Z", DateTime::FromParts(2024, 3, 5, 23, 7, 9, DateTimeKind::Local)},
        {u"2024-03-05T14:07:09+09:00", DateTime::FromParts(2024, 3, 5, 14, 7, 9, DateTimeKind::Local)},
        {u"2024-03-05T20:07:09-05:30", DateTime::FromParts(2024, 3, 6, 10, 37, 9, DateTimeKind::Local)},
    };
    for (const auto& row : rows) {
        const std::optional<DateTime> parsed = StringParseExt::ToDateTimeOrNull(row.text);
        EXPECT_EQ(parsed, row.expected) << Utf16::ToUtf8(row.text);
        EXPECT_EQ(parsed ? parsed->kind : DateTimeKind::Unspecified, DateTimeKind::Local);
    }
    // A time alone is today's; only the time of day is checked.
    const std::optional<DateTime> time = StringParseExt::ToDateTimeOrNull(u"14:07");
    ASSERT_TRUE(time.has_value());
    // The remainder drops today's date. 1 January of year 1 at midnight is tick zero, so the right
    // side is purely 14 hours and 7 minutes.
    EXPECT_EQ(time->ticks % DateTime::TicksPerDay, DateTime::FromParts(1, 1, 1, 14, 7).ticks);
    EXPECT_FALSE(StringParseExt::IsDateTime(u"14:7"));
    icu::TimeZone::setDefault(*previous);
}

} // namespace

namespace {

using namespace Vantor;

// Builds mantissa / 10^scale, so Dec(15, 1) is 1.5. Mantissas beyond 64 bits are written as a
// Decimal directly.
Decimal Dec(unsigned long long mantissa, int scale, bool negative = false) {
    return Decimal{mantissa, static_cast<std::uint8_t>(scale), negative};
}

TEST(StringParseExt, DecimalsAreExact) {
    const CultureScope scope(Culture::Invariant());
    struct Row {
        const char16_t* text;
        std::optional<Decimal> expected;
    };
    // The largest mantissa is 2^96 - 1, and one more is rejected. So are exponents and infinity,
    // which the double parser accepts.
    const Row rows[] = {
        {u"1.5", Dec(15, 1)},
        {u" -1,234.50 ", Dec(123450, 2, true)},
        {u"0.1", Dec(1, 1)},
        {u"-0", Dec(0, 0)},
        {u"79228162514264337593543950335", Decimal{Decimal::MaxMantissa, 0, false}},
        {u"79228162514264337593543950336", std::nullopt},
        {u"1e3", std::nullopt},
        {u"Infinity", std::nullopt},
        {u"1.2.3", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(StringParseExt::ToDecimalOrNull(text), expected) << Utf16::ToUtf8(text);
    EXPECT_THROW(StringParseExt::ToDecimal(u"79228162514264337593543950336"), std::overflow_error);
    // Below the maximum a value with too many digits gives up fraction places instead of overflowing.
    EXPECT_EQ(
        StringParseExt::ToDecimal(u"7922816251426433759354395033.56"),
        (Decimal{static_cast<unsigned __int128>(7922816251426433759ull) * 1000000000ull + 354395034ull, 0, false}));
    // Here one place rounds to .5, and the mantissa is exactly the maximum, so the place stays.
    EXPECT_EQ(StringParseExt::ToDecimal(u"7922816251426433759354395033.54"), (Decimal{Decimal::MaxMantissa, 1, false}));
    EXPECT_THROW(StringParseExt::ToDecimal(u"79228162514264337593543950335.5"), std::overflow_error);
    EXPECT_THROW(StringParseExt::ToDecimal(u"x"), FormatError);
    // Past 28 places the fraction is rounded.
    const Decimal rounded = StringParseExt::ToDecimal(u"0.00000000000000000000000000016");
    // The text has 29 places; its 1.6 units of the 28th place round to 2.
    EXPECT_EQ(rounded, Dec(2, 28));
    EXPECT_EQ(StringParseExt::ToDecimal(u"2.50").ToDouble(), 2.5);
    const CultureScope german(Culture::Named("de-DE"));
    EXPECT_EQ(StringParseExt::ToDecimalOrNull(u"1.234,5"), Dec(12345, 1));
}

} // namespace
