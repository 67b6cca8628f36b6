#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/FloatExtValue.hpp"
#include "Scripts/Custom/Extension/StringExt.hpp"
#include "Scripts/Custom/Extension/StringParseExt.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Vantor;
namespace S = StringExt;
using Texts = std::vector<std::u16string>;

// An emoji is one surrogate pair; its halves alone are not text.
const std::u16string emoji = u"\U0001F600";
const std::u16string high(1, emoji[0]);
const std::u16string low(1, emoji[1]);

std::string U8(const std::u16string& s) {
    return Utf16::ToUtf8(s);
}

// A cut never falls inside a pair: a half that is asked for is only found where it stands alone.
TEST(StringExtPlatform, CutsKeepSurrogatePairsWhole) {
    const std::u16string text = u"a" + emoji + u"b" + low;
    EXPECT_EQ(S::Split(text, low), (Texts{u"a" + emoji + u"b", u""}));
    EXPECT_EQ(S::Split(text, high), (Texts{text}));
    EXPECT_EQ(S::Split(emoji + emoji, std::vector<std::u16string>{low, u"x"}), (Texts{emoji + emoji}));
    EXPECT_EQ(S::Trim(emoji + u"a" + emoji, {high}), emoji + u"a" + emoji);
    EXPECT_EQ(S::Trim(emoji + u"a" + emoji, {low}), emoji + u"a" + emoji);
    EXPECT_EQ(S::Trim(low + u"a" + high, {low, high}), u"a") << "lone halves are trimmed";
    EXPECT_EQ(S::RemoveAtLast(emoji + u"x" + low, low), emoji + u"x");
    EXPECT_THROW(S::RemoveAtLast(emoji, low), std::out_of_range);
    EXPECT_EQ(S::Reduce(emoji + low + emoji, low, 0), emoji + emoji);
    EXPECT_EQ(S::LastReduce(low + emoji + low, low, 1), low + emoji);
    EXPECT_EQ(S::CountString(emoji + low, low), 1);
}

TEST(StringExtPlatform, UnescapeReadsThePlatformsEscapes) {
    const struct {
        std::u16string text;
        std::u16string expected;
    } rows[] = {
        {u"\\cA\\ca\\c_", u"\u0001\u0001\u001F"},
        {u"\\0", std::u16string(1, u'\0')},
        {u"\\101\\60", u"A0"},
        {u"\\1011", u"A1"},
        {u"\\777", u"\u00FF"},
        {u"\\]\\}\\.", u"]}."},
    };
    for (const auto& row : rows)
        EXPECT_EQ(S::Unescape(row.text), row.expected) << U8(row.text);
    for (const char16_t* bad : {u"\\d", u"\\w", u"\\8", u"\\c", u"\\c1", u"\\q"})
        EXPECT_THROW(S::Unescape(bad), std::invalid_argument) << U8(bad);
    EXPECT_EQ(S::Escape(u"a]b}c{d[e"), u"a]b}c\\{d\\[e");
    EXPECT_TRUE(S::IsMatch(u"x]}", u"^" + S::Escape(u"x]}") + u"$"));
    EXPECT_TRUE(S::IsMatch(u"aaa{", u"^a{3}\\{$")) << "a brace after a quantifier's digits";
    EXPECT_TRUE(S::IsMatch(u"a{x}", u"^a{x}$")) << "a brace that opens no quantifier is itself";
}

TEST(StringExtPlatform, CaseMembersFollowThePlatform) {
    const CultureScope scope(Culture::Named("en-US"));
    const struct {
        const char16_t* text;
        const char16_t* title;
    } titles[] = {
        {u"ABC DEF", u"ABC DEF"},
        {u"hello wORLD", u"Hello World"},
        {u"the NASA way", u"The NASA Way"},
        {u"o'neil", u"O'neil"},
        {u"x1 A1", u"X1 A1"},
        {u"", u""},
    };
    for (const auto& row : titles)
        EXPECT_EQ(S::ToTitleCase(row.text), row.title) << U8(row.text);

    const struct {
        std::u16string text;
        std::u16string camel;
    } camels[] = {
        {u"\u00DFtrasse", u"\u00DFtrasse"}, {u"\uFB01le", u"\uFB01le"},           {u"hELLO", u"Hello"},
        {emoji + u"AB", emoji + u"ab"},     {u"\u00E9T\u00C9", u"\u00C9t\u00E9"},
    };
    for (const auto& row : camels) {
        const std::optional<std::u16string> camel = S::ToCamelCase(row.text);
        ASSERT_TRUE(camel.has_value());
        EXPECT_EQ(*camel, row.camel) << U8(row.text);
        EXPECT_EQ(camel->size(), row.text.size());
    }
    const CultureScope turkish(Culture::Named("tr-TR"));
    EXPECT_EQ(S::ToCamelCase(u"iI"), u"\u0130\u0131");

    const struct {
        const char16_t* text;
        const char16_t* value;
        bool expected;
    } compares[] = {
        {u"\u30A2", u"\u3042", false},           // katakana a against hiragana a
        {u"\uFF71", u"\u30A2", true},            // half-width against full-width katakana
        {u"\uFF21\uFF22C", u"abc", true},        // full-width capitals
        {u"r\u00E9sum\u00E9", u"resume", false}, // accents count
        {u"xxABCxx", u"abc", true},
    };
    for (const auto& row : compares)
        EXPECT_EQ(S::CompareIgnoreWidthAndCase(row.text, row.value), row.expected) << U8(row.text);
}

TEST(StringExtPlatform, OneDecimalRoundsHalvesAwayFromZero) {
    const CultureScope scope(Culture::Invariant());
    const struct {
        float value;
        int digits;
        const char* expected;
    } rows[] = {{2.25f, 1, "2.3"}, {-2.25f, 1, "-2.3"}, {0.125f, 2, "0.13"}, {2.35f, 1, "2.3"}, {0.05f, 1, "0.1"}};
    for (const auto& row : rows)
        EXPECT_EQ(U8(FloatExt::FixedPoint(row.value, row.digits)), row.expected) << row.value;
}

TEST(StringExtPlatform, CulturesAndNumberTexts) {
    EXPECT_THROW(Culture::Named("xx-YY"), std::invalid_argument);
    EXPECT_THROW(Culture::Named("en-QQ"), std::invalid_argument);
    EXPECT_NO_THROW(Culture::Named("en-GB"));
    EXPECT_NO_THROW(Culture::Named("fr"));
    const CultureScope french(Culture::Named("fr-FR"));
    const struct {
        const char16_t* text;
        std::optional<double> expected;
    } rows[] = {
        {u"1 234,5", 1234.5}, {u"1\u202F234,5", 1234.5}, {u"-NaN", NAN}, {u"NaN", NAN}, {u"- NaN", std::nullopt},
    };
    for (const auto& row : rows) {
        const std::optional<double> parsed = StringParseExt::ToDoubleOrNull(row.text);
        ASSERT_EQ(parsed.has_value(), row.expected.has_value()) << U8(row.text);
        if (!parsed) continue;
        if (std::isnan(*row.expected))
            EXPECT_TRUE(std::isnan(*parsed)) << U8(row.text);
        else
            EXPECT_EQ(*parsed, *row.expected) << U8(row.text);
    }
    EXPECT_EQ(StringParseExt::ToDecimalOrNull(u"1 234,5"), (Decimal{12345, 1, false}));
}

} // namespace
