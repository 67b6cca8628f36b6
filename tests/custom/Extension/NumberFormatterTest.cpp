/*
 * Number formatting is checked as text here: plain values, standard specifiers, custom patterns,
 * culture symbols and rejected formats. Most rows pass through Text, which wraps one value in a
 * composite format string and turns the UTF-16 result into UTF-8 for comparison. The last two
 * tests call the public helpers instead, first under a current culture set by CultureScope, then
 * with very large and negative digit counts.
 */
#include "Scripts/Custom/Extension/NumberFormatter.hpp"
#include "Scripts/Custom/Converter/StringCvt.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/FloatExtValue.hpp"
#include "Scripts/Custom/Extension/FormatArg.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"
#include "Scripts/Custom/Extension/IntExt.hpp"
#include "Scripts/Custom/Extension/ObjectExt.hpp"
#include "Scripts/Custom/Extension/StringExt.hpp"
#include "Scripts/Custom/Extension/UI/TextExt.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using namespace Vantor;

std::string U8(const std::u16string& s) {
    return Utf16::ToUtf8(s);
}

// Builds the smallest composite string around one argument: N2 becomes {0:N2}, while an empty
// format leaves out the colon and gives {0}. The format is dereferenced to test for empty, so it
// must not be null.
std::string Text(const FormatArg& arg, const char16_t* format = u"", const Culture& culture = Culture::Invariant()) {
    return U8(FormatArg::Composite(std::u16string(u"{0") + (*format ? u":" : u"") + format + u"}", {arg}, culture));
}

// The plain text of a number is the shortest that reads back, in exponent form only past 15 digits (7 for single
// precision) or below 0.0001.
TEST(NumberFormatter, PlainNumberText) {
    // The rows sit on both sides of each limit: 1e14 has 15 digits and stays plain, while 1e15 has
    // 16 and switches to an exponent; for float the pair is 1234567 and 1e7. Negative zero keeps
    // its sign, and a null character pointer gives empty text.
    const struct {
        FormatArg value;
        const char* expected;
    } rows[] = {
        {100000.0, "100000"},
        {1e6, "1000000"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123.456, "123.456"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {1234567.f, "1234567"},
        {1e7f, "1E+07"},
        {0.1f, "0.1"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {"abc", "abc"},
        {std::string("ステージ"), "ステージ"},
        {'x', "x"},
        {static_cast<const char*>(nullptr), ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Text(row.value), row.expected);
    // A character array converts to bool by a standard conversion, which overload resolution
    // prefers over a user-defined one, so a literal could end up as a boolean unless the argument
    // type handles it.
    EXPECT_EQ(U8(StringExt::FormatWith(u"{0}", {"abc"})), "abc") << "a text literal is no boolean";
    EXPECT_EQ(U8(Culture::Invariant().FormatShortest(1e-7, false)), "1E-07");
}

TEST(NumberFormatter, StandardSpecifiers) {
    // Hexadecimal width follows the argument's type: -1 gives 4, 8 or 16 digits for 16, 32 and 64
    // bits. Halves round away from zero, so 2.25 becomes 2.3 and -2.5 becomes -3, but on the exact
    // binary value: 9.995 is stored slightly lower and gives 9.99. The smallest 64-bit integer is
    // included because its magnitude does not fit the signed type. Text and booleans ignore the
    // specifier.
    const struct {
        FormatArg value;
        const char16_t* format;
        const char* expected;
    } rows[] = {
        {255, u"X", "FF"},
        {255, u"x4", "00ff"},
        {-1, u"X", "FFFFFFFF"},
        {std::int64_t{-1}, u"X", "FFFFFFFFFFFFFFFF"},
        {std::int16_t{-1}, u"X", "FFFF"},
        {std::uint8_t{200}, u"X", "C8"},
        {1234.5678, u"E", "1.234568E+003"},
        {1234.5678, u"e2", "1.23e+003"},
        {-0.00012, u"E1", "-1.2E-004"},
        {0.0, u"E2", "0.00E+000"},
        {1234.5678, u"G", "1234.5678"},
        {1234.5678, u"G3", "1.23E+03"},
        {12345, u"G3", "1.23E+04"},
        {12345, u"G", "12345"},
        {0.0001234, u"G", "0.0001234"},
        {0.1235, u"P", "12.35 %"},
        {-0.5, u"P0", "-50 %"},
        {1234.5, u"C", "\u00A41,234.50"},
        {-1234.5, u"C0", "(\u00A41,235)"},
        {2.25, u"F1", "2.3"},
        {0.125, u"F2", "0.13"},
        {1.005, u"F2", "1.00"}, // the double lies just below 1.005
        {-2.5, u"F0", "-3"},
        {9.995, u"N2", "9.99"},
        {999.5, u"N0", "1,000"},
        {255, u"D5", "00255"},
        {-255, u"D5", "-00255"},
        {255, u"N3", "255.000"},
        {std::numeric_limits<std::int64_t>::min(), u"N0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<std::uint64_t>::max(), u"N0", "18,446,744,073,709,551,615"},
        {0.1, u"R", "0.1"},
        {1e300, u"R", "1E+300"},
        {std::numeric_limits<double>::infinity(), u"N2", "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), u"F1", "NaN"},
        {1234.5, u"#,##0.0", "1,234.5"},
        {std::numeric_limits<std::int64_t>::min(), u"#,##0", "-9,223,372,036,854,775,808"},
        {u"text", u"N2", "text"},
        {true, u"X", "True"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Text(row.value, row.format), row.expected) << U8(row.format);
    // A three-digit precision must be read whole: 100 decimals, not 1 or 10.
    EXPECT_EQ(Text(255, u"N100"), "255." + std::string(100, '0'));
}

TEST(NumberFormatter, SpecifiersAValueCannotTakeAreErrors) {
    // The rows cover integer-only specifiers on floating-point values, unknown letters, a
    // precision that is too large, and a pattern with a second decimal point and an unclosed
    // quote.
    const struct {
        FormatArg value;
        const char16_t* format;
    } rows[] = {
        {1.5, u"X"}, {1.5, u"D"}, {1.5f, u"x2"}, {1, u"Q"}, {1, u"Z9"}, {1, u"N1000000000"}, {1.5, u"#,##0.0.0'"},
    };
    for (const auto& row : rows)
        EXPECT_THROW(Text(row.value, row.format), FormatError) << U8(row.format);
}

TEST(NumberFormatter, CultureSymbolsGroupsAndDigits) {
    // Hindi grouping takes three digits and then pairs, so 1234567 reads 12,34,567, also in a
    // custom pattern. The yen row has no decimals by default and rounds 1234.5 up to 1,235. German
    // puts a no-break space before the euro and percent signs. The Arabic, Persian, Bengali and
    // Marathi rows expect ASCII digits.
    const struct {
        const char* culture;
        FormatArg value;
        const char16_t* format;
        const char* expected;
    } rows[] = {
        {"de-DE", 1234.5678, u"N2", "1.234,57"},
        {"de-DE", -1234.5, u"C", "-1.234,50\u00A0\u20AC"},
        {"de-DE", 0.5, u"P0", "50\u00A0%"},
        {"en-US", 1234.5, u"C", "$1,234.50"},
        {"en-US", 0.1235, u"P", "12.35%"},
        {"ja-JP", 1234.5, u"C", "\uFFE51,235"},
        {"hi-IN", 1234567, u"N2", "12,34,567.00"},
        {"hi-IN", 123, u"N0", "123"},
        {"hi-IN", 1234567, u"#,##0", "12,34,567"},
        {"fr-FR", 1234.5, u"N1", "1\u202F234,5"},
        {"ar-SA", 5, u"D3", "005"},
        {"fa-IR", 5, u"D3", "005"},
        {"bn-BD", 1234, u"N0", "1,234"},
        {"mr-IN", 5, u"D3", "005"},
        {"de-DE", 1e-5, u"", "1E-05"},
        {"de-DE", 2.5, u"", "2,5"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Text(row.value, row.format, Culture::Named(row.culture)), row.expected)
            << row.culture << " " << U8(row.format);
}

// Every member that formats goes through the same engine, with the current culture.
TEST(NumberFormatter, MembersShareTheEngine) {
    // The calls below take no culture argument, so the comma decimals and dot groups they expect
    // must come from this scope.
    const CultureScope german(Culture::Named("de-DE"));
    EXPECT_EQ(U8(StringExt::FormatWith(u"{0}: {1:N2}", {u"x", 1234.5678})), "x: 1.234,57");
    // Arguments are picked by index: the format uses only argument 1, and the unused 0 is no
    // error.
    EXPECT_EQ(U8(StringCvt::Format(u"{1:N2}", 0, 1234.5678)), "1.234,57");
    Engine::Text text;
    // The placeholders stand out of order and mix integers with doubles, so each value has to
    // reach its own specifier.
    TextExt::SetText(text, "{1:N2} {0:X} {2:E1} {3:G2} {4:C0} {5:P1} {6:R}", 255, 1234.5678, 1.0, 0.5, 3, 0.25, 0.1);
    EXPECT_EQ(text.text, "1.234,57 FF 1,0E+000 0,5 3\u00A0\u20AC 25,0\u00A0% 0,1");
    EXPECT_EQ(U8(IntExt::ZeroFill(5, 3)), "005");
    EXPECT_EQ(U8(FloatExt::FixedPoint(2.25f, 1)), "2,3");
    EXPECT_EQ(U8(ObjectExt::FormatWithComma(std::numeric_limits<std::int64_t>::min())), "-9.223.372.036.854.775.808");
    // Opened while the German scope is still alive; the calls after it must follow the newer
    // culture.
    const CultureScope indian(Culture::Named("hi-IN"));
    EXPECT_EQ(U8(ObjectExt::FormatWithComma(1234567)), "12,34,567");
    EXPECT_EQ(U8(IntExt::DigitSeparator(1234567, 2)), "12,34,567.00");
}

TEST(NumberFormatter, DigitCountsAreNotCut) {
    // 65538 is 65536 + 2, so a count squeezed into 16 bits would come out as 2. The expected
    // length is the two characters "1." plus all 65538 decimals.
    const std::u16string wide = FloatExt::FixedPoint(1.5f, 65538);
    EXPECT_EQ(wide.size(), 2u + 65538u);
    EXPECT_EQ(U8(wide.substr(0, 4)), "1.50");
    // Index 3 is the first place after "1.5"; from there on nothing but zeros may follow.
    EXPECT_EQ(wide.find_first_not_of(u'0', 3), std::u16string::npos);
    EXPECT_THROW(FloatExt::FixedPoint(1.5f, -1), std::out_of_range);
    EXPECT_THROW(IntExt::ZeroFill(5, -2), std::out_of_range);
    EXPECT_THROW(IntExt::DigitSeparator(5, -1), std::out_of_range);
}

} // namespace
