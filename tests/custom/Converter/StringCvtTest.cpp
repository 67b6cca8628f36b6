#include "Scripts/Custom/Converter/StringCvt.hpp"

#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"
#include "engine/core/Errors.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantor::Testing {
namespace {

std::string Narrow(const std::u16string& text) {
    return Utf16::ToUtf8(text);
}

TEST(StringCvtTest, FormatFillsPlaceholdersWithEachArgumentsText) {
    EXPECT_EQ(StringCvt::Format(u"{0}-{1}", 1, u"x"), u"1-x");
    EXPECT_EQ(StringCvt::Format(u"{1}{0}{1}", "a", "b"), u"bab");
    EXPECT_EQ(StringCvt::Format(u"{0} {1} {2}", true, false, 2.5), u"True False 2.5");
    EXPECT_EQ(StringCvt::Format(u"{0}{1}{2}{3}{4}{5}", 0, 1, 2, 3, 4, 5), u"012345");
    EXPECT_EQ(StringCvt::Format(u"{0}", std::string("ステージ")), u"ステージ");
    EXPECT_EQ(StringCvt::Format(u"{0}", -17), u"-17");
}

TEST(StringCvtTest, AlignmentPadsInUtf16Units) {
    const struct {
        const char16_t* format;
        const char16_t* arg;
        const char16_t* result;
    } cases[] = {
        {u"[{0,5}]", u"ab", u"[   ab]"}, {u"[{0,-5}]", u"ab", u"[ab   ]"}, {u"[{0,1}]", u"abc", u"[abc]"},
        {u"[{0,3}]", u"あ", u"[  あ]"},  {u"[{0,3}]", u"😀", u"[ 😀]"},      {u"[{0 , -3 }]", u"a", u"[a  ]"},
        {u"[{0,0}]", u"a", u"[a]"},      {u"[{0:X4}]", u"ab", u"[ab]"},    {u"[{0,4:0.00}]", u"7", u"[   7]"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(StringCvt::Format(row.format, row.arg), row.result) << Narrow(row.format);
}

TEST(StringCvtTest, DoubledBracesAreLiteral) {
    EXPECT_EQ(StringCvt::Format(u"{{{0}}}", 7), u"{7}");
    EXPECT_EQ(StringCvt::Format(u"{{0}}", 7), u"{0}");
    EXPECT_EQ(StringCvt::Format(u"a}}b{{c", 7), u"a}b{c");
    EXPECT_EQ(StringCvt::Format(u"{0:a}}b}{1}", u"x", 7), u"x7")
        << "braces inside a format part are escaped the same way";
}

TEST(StringCvtTest, MalformedFormatsAndMissingArgumentsAreErrors) {
    for (const char16_t* format : {u"{", u"}", u"{a}", u"{0", u"{0,}", u"{0:{}", u"{-1}", u"{ 0}", u"{0,x}", u"x{0}}",
                                   u"{0 1}", u"{1000000}", u"{0,1000000}"})
        EXPECT_THROW(StringCvt::Format(format, 1), std::invalid_argument) << Narrow(format);
    EXPECT_THROW(StringCvt::Format(u"{1}", 1), FormatError);
    EXPECT_THROW(StringCvt::Format(u"{0}{6}", 0, 1, 2, 3, 4, 5), FormatError);
    EXPECT_THROW(StringCvt::Format(u"{0}", static_cast<const char*>(nullptr)), Engine::ArgumentNullError);
}

// Format parts apply to numbers in the current culture, with any count of arguments.
TEST(StringCvtTest, FormatPartsAndTheCultureApply) {
    const CultureScope german(Culture::Named("de-DE"));
    EXPECT_EQ(StringCvt::Format(u"{0}: {1:N2}", u"Summe", 1234.5678), u"Summe: 1.234,57");
    EXPECT_EQ(StringCvt::Format(u"{0:X4} {1:P0} {2:E2}", 255, 0.5, 12345.0), u"00FF 50\u00A0% 1,23E+004");
    EXPECT_EQ(StringCvt::Format(u"{6}{7}", 0, 1, 2, 3, 4, 5, 6, 7), u"67");
    EXPECT_EQ(StringCvt::Format(u"{0}", 2.5), u"2,5");
}

TEST(StringCvtTest, JoinJoinsAllOrAWindowOfTheValues) {
    const std::vector<std::u16string> values{u"a", u"b", u"c"};
    EXPECT_EQ(StringCvt::Join(u", ", values), u"a, b, c");
    EXPECT_EQ(StringCvt::Join(u"", values), u"abc");
    EXPECT_EQ(StringCvt::Join(u"-", std::vector<std::u16string>{}), u"");
    EXPECT_EQ(StringCvt::Join(u"-", std::vector<std::u16string>{u"solo"}), u"solo");
    EXPECT_EQ(StringCvt::Join(u", ", values, 1, 2), u"b, c");
    EXPECT_EQ(StringCvt::Join(u", ", values, 0, 1), u"a");
    EXPECT_EQ(StringCvt::Join(u", ", values, 3, 0), u"");
    const struct { int start, count; } outside[] = {{-1, 1}, {0, -1}, {2, 2}, {4, 0}, {0, 4}};
    for (const auto& row : outside)
        EXPECT_THROW(StringCvt::Join(u",", values, row.start, row.count), std::out_of_range)
            << row.start << "+" << row.count;
}

TEST(StringCvtTest, IsChar2ByteFollowsTheSingleWidthRanges) {
    const struct {
        char16_t unit;
        bool wide;
    } cases[] = {{0x0000, false}, {u'A', false},   {0x7F, false},   {0x80, false},   {0x81, true},   {0xE9, true},
                 {0x3042, true},  {0xF8EF, true},  {0xF8F0, false}, {0xF8F3, false}, {0xF8F4, true}, {0xFF60, true},
                 {0xFF61, false}, {0xFF76, false}, {0xFF9F, false}, {0xFFA0, true},  {0xFFFF, true}};
    for (const auto& row : cases)
        EXPECT_EQ(StringCvt::IsChar2Byte(row.unit), row.wide) << std::hex << static_cast<int>(row.unit);
}

TEST(StringCvtTest, FormattableTextsNamePlaceholdersWherePairsDiffer) {
    const struct {
        const char16_t* separator;
        std::vector<std::u16string> texts;
        std::vector<std::u16string> patterns;
    } cases[] = {
        {u"_", {u"a_b_c", u"a_x_c", u"y_b_c"}, {u"a_{0}_c", u"{0}_b_c", u"{0}_{1}_c"}},
        {u"_", {u"a_b_c"}, {}},
        {u"_", {}, {}},
        {u"_", {u"a_b", u"a_b"}, {u"a_b"}},
        {u"_", {u"a_b_c", u"a_b"}, {u"a_b"}},
        {u"--", {u"x--y", u"x--z"}, {u"x_{0}"}},
        {u"_", {u"a__b", u"a__c"}, {u"a__{0}"}},
        {u"_", {u"p_1", u"p_2", u"p_3"}, {u"p_{0}"}},
        // An empty separator leaves each text whole.
        {u"", {u"a_b", u"a_c"}, {u"{0}"}},
        {u"", {u"same", u"same"}, {u"same"}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(StringCvt::GetFormattableTexts(row.separator, row.texts), row.patterns)
            << Narrow(row.separator) << " over " << row.texts.size() << " texts";
}

} // namespace
} // namespace Vantor::Testing
