/*
 * Checks number formatting, case mapping and the scoped current culture, along with the surrogate
 * handling that UTF-16 text needs. Results arrive as UTF-16 and pass through U8, so they can be
 * compared with plain byte strings.
 */
#include "Scripts/Custom/Extension/Culture.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/Detail/SurrogateCut.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace Vantor;

std::string U8(const std::u16string& s) {
    return Utf16::ToUtf8(s);
}

TEST(SurrogateCut, KeepsPairsWhole) {
    const std::string text = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"; // a, e-acute, hiragana a, an emoji
    const std::u16string units = Utf16::FromUtf8(text);
    // The first three characters take one unit each and the emoji takes two, so 1 + 1 + 1 + 2 = 5,
    // with the high half at index 3.
    EXPECT_EQ(units.size(), 5u);
    EXPECT_TRUE(Detail::IsHighSurrogate(units[3]));
    EXPECT_EQ(Utf16::ToUtf8(units), text);
    // A lone surrogate has no UTF-8 form and becomes the replacement character U+FFFD.
    EXPECT_EQ(Utf16::ToUtf8(u"\xD800"), "\xEF\xBF\xBD");
    // A cut at 4 would split the pair at 3 and 4, so it moves back to 3. A length beyond the text
    // is limited to 5.
    EXPECT_EQ(Detail::SafeCut(units, 4), 3u);
    EXPECT_EQ(Detail::SafeCut(units, 3), 3u);
    EXPECT_EQ(Detail::SafeCut(units, 9), 5u);
}

TEST(Culture, StandardFormatsPerCulture) {
    const Culture german = Culture::Named("de-DE");
    const Culture& invariant = Culture::Invariant();
    struct Row {
        const Culture* culture;
        double value;
        char letter;
        int digits;
        std::string expected;
    };
    // Ties round away from zero: -1234.5 gives -1,235 and 0.125 gives 0.13, where rounding half to
    // even would give -1,234 and 0.12.
    const Row rows[] = {
        {&invariant, 1234567.891, 'N', 2, "1,234,567.89"},
        {&german, 1234567.891, 'N', 2, "1.234.567,89"},
        {&invariant, -1234.5, 'N', 0, "-1,235"},
        {&invariant, 0.125, 'F', 2, "0.13"},
        {&german, 2.5, 'F', 3, "2,500"},
        {&invariant, 1234.0, 'F', 0, "1234"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(U8(r.culture->FormatStandard(r.value, r.letter, r.digits)), r.expected) << r.value << r.letter;
    // For D the number is a minimum of digits and does not count the sign.
    EXPECT_EQ(U8(invariant.FormatStandard(-42LL, 'D', 5)), "-00042");
    EXPECT_EQ(U8(invariant.FormatStandard(7LL, 'D', 0)), "7");
    EXPECT_EQ(U8(invariant.FormatStandard(4294967295ULL, 'D', 12)), "004294967295");
    EXPECT_EQ(U8(invariant.FormatStandard(1234567LL, 'N', 0)), "1,234,567");
    EXPECT_THROW(invariant.FormatStandard(1.0, 'Q', 1), std::invalid_argument);
}

TEST(Culture, ShortestTextReadsBack) {
    const Culture german = Culture::Named("de-DE");
    // The flag true goes with a float value: read as a double, 0.1f would need many more digits.
    EXPECT_EQ(U8(Culture::Invariant().FormatShortest(0.1f, true)), "0.1");
    EXPECT_EQ(U8(german.FormatShortest(-1.5, false)), "-1,5");
    EXPECT_EQ(U8(Culture::Invariant().FormatShortest(std::numeric_limits<double>::infinity(), false)), "Infinity");
    EXPECT_EQ(U8(Culture::Invariant().FormatShortest(std::numeric_limits<double>::quiet_NaN(), false)), "NaN");
}

TEST(Culture, ScopeSetsAndRestoresTheCurrentCulture) {
    EXPECT_TRUE(Culture::Current().invariant());
    {
        const CultureScope scope(Culture::Named("fr-FR"));
        EXPECT_EQ(Culture::Current().name(), "fr-FR");
        {
            const CultureScope inner(Culture::Invariant());
            EXPECT_TRUE(Culture::Current().invariant());
        }
        // Leaving the inner scope brings back the enclosing culture, not the default.
        EXPECT_EQ(Culture::Current().name(), "fr-FR");
    }
    EXPECT_TRUE(Culture::Current().invariant());
    EXPECT_THROW(Culture::Named("not a culture!"), std::invalid_argument);
}

TEST(Culture, CaseMappingFollowsTheLocale) {
    const Culture turkish = Culture::Named("tr-TR");
    // Turkish maps i to the dotted capital U+0130.
    EXPECT_EQ(U8(turkish.ToUpper(u"i")), "\xC4\xB0");
    EXPECT_EQ(U8(Culture::Invariant().ToUpper(u"i")), "I");
    EXPECT_EQ(U8(Culture::Invariant().ToTitleCase(u"hello wORLD")), "Hello World");
}

} // namespace
