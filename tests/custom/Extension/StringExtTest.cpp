#include "Scripts/Custom/Extension/StringExt.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"
#include "Scripts/Custom/Extension/RegexMatchTimeoutError.hpp"
#include "Scripts/Custom/Extension/StringBuilderExt.hpp"
#include "engine/core/Errors.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <stdexcept>

namespace {

using namespace Vantor;
namespace S = StringExt;
using Texts = std::vector<std::u16string>;

std::string U8(std::u16string_view s) {
    return Utf16::ToUtf8(s);
}

const std::u16string emoji = u"\U0001F600"; // one character, two units

TEST(StringExt, ByteCountsByTheDoubleWidthRule) {
    struct Row {
        std::u16string text;
        int bytes;
    };
    for (const auto& [text, bytes] : {Row{u"abc", 3}, Row{u"\u3042\u30A2", 4}, Row{u"\uFF76\uFF9E", 2},
                                      Row{u"\u0080\u0081", 3}, Row{u"", 0}, Row{emoji, 4}}) {
        EXPECT_EQ(S::GetByteCount(text), bytes) << U8(text);
    }
}

TEST(StringExt, SubstringInByteStopsAtTheFirstUnitThatWouldPassTheCount) {
    const std::u16string text = u"a\u3042\u3044";
    EXPECT_EQ(S::SubstringInByte(text, 3), u"a\u3042");
    EXPECT_EQ(S::SubstringInByte(text, 2), u"a");
    EXPECT_EQ(S::SubstringInByte(text, 0), u"");
    EXPECT_EQ(S::SafeSubstringInByte(text, 5), text);
    EXPECT_EQ(S::SafeSubstringInByte(text, 4), u"a\u3042");
    // A pair is never cut in half: three bytes take "a" and not the pair's first unit.
    EXPECT_EQ(S::SubstringInByte(u"a" + emoji, 3), u"a");
    EXPECT_EQ(S::SubstringInByte(u"a" + emoji, 5), u"a" + emoji);
}

TEST(StringExt, LimitTrimsTheCutAndKeepsPairsWhole) {
    EXPECT_EQ(S::Limit(u"Hello world", 6, u"..."), u"Hello...");
    EXPECT_EQ(S::Limit(u"Hello", 5, u"..."), u"Hello");
    EXPECT_EQ(S::Limit(u"Hello", 2), u"He");
    EXPECT_EQ(S::Limit(u"x" + emoji + u"y", 2, u"~"), u"x~");
    EXPECT_THROW(S::Limit(u"Hello", -1), std::out_of_range);
}

TEST(StringExt, MutualPrefixAndSuffix) {
    struct Row {
        std::u16string a, b;
        bool starts, ends;
    };
    for (const auto& [a, b, starts, ends] :
         {Row{u"abc", u"ab", true, false}, Row{u"ab", u"abc", true, false}, Row{u"abc", u"abd", false, false},
          Row{u"abc", u"bc", false, true}, Row{u"bc", u"abc", false, true}, Row{u"", u"x", true, true},
          Row{u"abc", u"abc", true, true}}) {
        EXPECT_EQ(S::HasStartsWith(a, b), starts) << U8(a) << "/" << U8(b);
        EXPECT_EQ(S::HasEndsWith(a, b), ends) << U8(a) << "/" << U8(b);
    }
}

TEST(StringExt, CountingAndReducingOccurrences) {
    EXPECT_EQ(S::CountString(u"aaaa", u"aa"), 2);
    EXPECT_EQ(S::CountString(u"aaa", u"aa"), 1);
    EXPECT_EQ(S::CountString(u"", u"a"), 0);
    EXPECT_EQ(S::Reduce(u"a,b,c,d", u",", 1), u"abc,d");
    EXPECT_EQ(S::LastReduce(u"a,b,c,d", u",", 1), u"a,bcd");
    EXPECT_EQ(S::Reduce(u"a,b", u",", 5), u"a,b");
    EXPECT_EQ(S::Reduce(u"a,b,c", u",", -1), u"abc");
    EXPECT_THROW(S::CountString(u"abc", u""), std::invalid_argument);
    EXPECT_THROW(S::Reduce(u"abc", u"", 0), std::invalid_argument);
    EXPECT_EQ(S::RemoveAtLast(u"a.b.c", u"."), u"a.bc");
    EXPECT_THROW(S::RemoveAtLast(u"abc", u"."), std::out_of_range);
    EXPECT_EQ(S::ReplaceEmpty(u"a-b-c", u"-"), u"abc");
    EXPECT_THROW(S::ReplaceEmpty(u"abc", u""), std::invalid_argument);
}

TEST(StringExt, SubstringAtCount) {
    EXPECT_EQ(S::SubstringAtCount(u"abcdefg", 3), (Texts{u"abc", u"def", u"g"}));
    EXPECT_EQ(S::SubstringAtCount(u"abcdef", 3), (Texts{u"abc", u"def"}));
    EXPECT_TRUE(S::SubstringAtCount(u"abc", 0).empty());
    EXPECT_TRUE(S::SubstringAtCount(u"", 2).empty());
    EXPECT_EQ(S::SubstringAtCount(u"ab" + emoji + u"c", 3), (Texts{u"ab", emoji + u"c"}));
    EXPECT_EQ(S::SubstringAtCount(emoji + u"x", 1), (Texts{emoji, u"x"}));
}

TEST(StringExt, AddingArguments) {
    EXPECT_EQ(S::AddLineFront(u"x", {nullptr, u"a", u"b"}), u"a\nb\nx");
    EXPECT_EQ(S::AddLineFront(u"x", {nullptr}), u"x");
    EXPECT_EQ(S::AddLine(u"x", {u"a", nullptr, 2}), u"x\na\n2");
    EXPECT_EQ(S::Add(u"x", {1, nullptr, u"y", true}), u"x1yTrue");
    EXPECT_EQ(S::AddFront(u"x", {u"a", nullptr, u'b'}), u"abx");
}

TEST(StringExt, CaseConversions) {
    EXPECT_EQ(S::SnakeToUpperCamel(u"hello_world"), u"HelloWorld");
    EXPECT_EQ(S::SnakeToUpperCamel(u"__a__b"), u"AB");
    EXPECT_EQ(S::SnakeToUpperCamel(u"ABC_def"), u"ABCDef");
    EXPECT_EQ(S::SnakeToUpperCamel(u""), u"");
    EXPECT_EQ(S::SnakeToLowerCamel(u"hello_world"), u"helloWorld");
    EXPECT_EQ(S::SnakeToLowerCamel(u"_hello_world"), u"helloWorld");
    EXPECT_EQ(S::SnakeToLowerCamel(u"___"), u"");
    EXPECT_EQ(S::ToCamelCase(u"hELLO"), u"Hello");
    EXPECT_EQ(S::ToCamelCase(u""), std::nullopt);
    EXPECT_EQ(S::ToCamelCase(emoji + u"AB"), emoji + u"ab");
    EXPECT_EQ(S::ToCamelCase(u"\U00010428\U00010428"), u"\U00010400\U00010428");
    const CultureScope turkish(Culture::Named("tr-TR"));
    EXPECT_EQ(S::ToCamelCase(u"iI"), u"\u0130\u0131");
}

TEST(StringExt, NullTolerantTests) {
    const std::u16string empty, blank = u" \t", text = u"a";
    EXPECT_TRUE(S::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(S::IsNullOrEmpty(&empty));
    EXPECT_FALSE(S::IsNullOrEmpty(&blank));
    EXPECT_TRUE(S::IsNotNullOrEmpty(&text));
    EXPECT_TRUE(S::IsNullOrWhiteSpace(nullptr));
    EXPECT_TRUE(S::IsNullOrWhiteSpace(&blank));
    EXPECT_FALSE(S::IsNullOrWhiteSpace(&text));
    EXPECT_FALSE(S::IsNotNullOrWhiteSpace(&blank));
    EXPECT_EQ(S::DefaultIfEmpty(nullptr, u"d"), u"d");
    EXPECT_EQ(S::DefaultIfEmpty(&blank, u"d"), blank);
    EXPECT_EQ(S::DefaultIfWhiteSpace(&blank, u"d"), u"d");
    EXPECT_EQ(S::DefaultIfWhiteSpace(&text, u"d"), u"a");
    EXPECT_EQ(S::DefaultIfWhiteSpace(nullptr), u"");
}

TEST(StringExt, Splitting) {
    EXPECT_EQ(S::Split(u"a,,b", u','), (Texts{u"a", u"", u"b"}));
    EXPECT_EQ(S::Split(u"a,,b", u',', StringSplitOptions::RemoveEmptyEntries), (Texts{u"a", u"b"}));
    EXPECT_EQ(S::Split(u"a::b::", u"::"), (Texts{u"a", u"b", u""}));
    EXPECT_EQ(S::Split(u"a-b+c", Texts{u"+", u"-"}), (Texts{u"a", u"b", u"c"}));
    EXPECT_EQ(S::Split(u"a, b ,c", u',', StringSplitOptions::TrimEntries), (Texts{u"a", u"b", u"c"}));
    EXPECT_EQ(S::Split(u"", u','), (Texts{u""}));
    EXPECT_EQ(S::Split(u"a b", u""), (Texts{u"a b"}));
    EXPECT_EQ(S::Split(u"a b\tc", Texts{u""}), (Texts{u"a", u"b", u"c"}));
    EXPECT_EQ(S::Split(u"a　b", Texts{}), (Texts{u"a", u"b"}));
}

TEST(StringExt, TrimmingByCharacters) {
    EXPECT_EQ(S::Trim(u"xxaxx", {u"x"}), u"a");
    EXPECT_EQ(S::TrimStart(u"xyaxy", {u"x", u"y"}), u"axy");
    EXPECT_EQ(S::TrimEnd(u"xyaxy", {u"x", u"y"}), u"xya");
    EXPECT_EQ(S::Trim(u"  a  ", {}), u"a");
    EXPECT_THROW(S::Trim(u"abc", {u"ab"}), FormatError);
    EXPECT_THROW(S::Trim(u"abc", {u""}), FormatError);
}

TEST(StringExt, CultureAwareSearches) {
    const CultureScope scope(Culture::Invariant());
    EXPECT_TRUE(S::CompareIgnoreWidthAndCase(u"\uFF21\uFF22\uFF23def", u"abc"));
    EXPECT_TRUE(S::CompareIgnoreWidthAndCase(u"xxABCxx", u"bc"));
    EXPECT_FALSE(S::CompareIgnoreWidthAndCase(u"abc", u"abd"));
    EXPECT_FALSE(S::CompareIgnoreWidthAndCase(u"resume", u"r\u00E9sum\u00E9"));
    EXPECT_EQ(S::SafeAddExtension(u"file.txt", u".txt"), u"file.txt");
    EXPECT_EQ(S::SafeAddExtension(u"file", u".txt"), u"file.txt");
    EXPECT_EQ(S::SafeAddExtension(u"file.TXT", u".txt"), u"file.TXT.txt");
    EXPECT_TRUE(S::IncludeAny(u"hello", {u"zz", u"ll"}));
    EXPECT_FALSE(S::IncludeAny(u"hello", {}));
    EXPECT_EQ(S::ToTitleCase(u"the quick fox"), u"The Quick Fox");
}

TEST(StringExt, RegularExpressions) {
    EXPECT_TRUE(S::IsMatch(u"abc123", u"\\d+"));
    EXPECT_FALSE(S::IsMatch(u"abc", u"\\d"));
    const RegexMatch m = S::Match(u"ab12cd345", u"(\\d)(\\d+)");
    ASSERT_TRUE(m.success);
    EXPECT_EQ(m.index, 2);
    EXPECT_EQ(m.length, 2);
    EXPECT_EQ(m.groups, (Texts{u"12", u"1", u"2"}));
    EXPECT_FALSE(S::Match(u"abc", u"\\d").success);
    const auto all = S::Matches(u"a1b22c333", u"\\d+");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].value, u"333");
    EXPECT_EQ(all[2].index, 6);
    EXPECT_EQ(S::ReplaceRegex(u"2024-03-05", u"(\\d+)-(\\d+)-(\\d+)", u"$3/$2/$1"), u"05/03/2024");
    EXPECT_THROW(S::IsMatch(u"a", u"("), std::invalid_argument);
    const std::u16string special = u"a.b*c (d) [e] {f} ^$|+?#\\ \t";
    EXPECT_TRUE(S::IsMatch(special, u"^" + S::Escape(special) + u"$"));
    EXPECT_EQ(S::Unescape(S::Escape(special)), special);
    EXPECT_EQ(S::Unescape(u"\\x41\\u3042\\n"), u"A\u3042\n");
    EXPECT_THROW(S::Unescape(u"abc\\"), std::invalid_argument);
}

TEST(StringExt, ReplacementsFollowThePlatformsSubstitutions) {
    const struct {
        const char16_t* input;
        const char16_t* pattern;
        const char16_t* replacement;
        const char16_t* expected;
    } rows[] = {
        {u"dir", u"dir", u"C:\\dir", u"C:\\dir"},
        {u"cost 5", u"\\d", u"$$$&", u"cost $5"},
        {u"abc", u"b", u"[$`|$'|$_]", u"a[a|c|abc]c"},
        {u"ab", u"(a)(b)", u"$+$1", u"ba"},
        {u"ab", u"(a)", u"$10", u"$10b"},
        {u"ab", u"(?<first>a)", u"<${first}${1}${x}>", u"<aa${x}>b"},
        {u"a-b", u"-", u"$", u"a$b"},
        {u"aaa", u"a*?", u"-", u"-a-a-a-"},
        {u"x", u"(y)?x", u"[$1]", u"[]"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(S::ReplaceRegex(row.input, row.pattern, row.replacement), row.expected)
            << Utf16::ToUtf8(row.replacement);
}

// Runaway matches stop with an error instead of hanging, and running out of memory is no "no match".
TEST(StringExt, RegularExpressionLimitsSurface) {
    const std::u16string runaway = std::u16string(40, u'a') + u"!";
    EXPECT_THROW(S::IsMatch(runaway, u"(a+)+$"), RegexMatchTimeoutError);
    EXPECT_THROW(S::Matches(runaway, u"(a+)+$"), RegexMatchTimeoutError);
    EXPECT_THROW(S::ReplaceRegex(runaway, u"(a+)+$", u""), RegexMatchTimeoutError);
    EXPECT_TRUE(S::IsMatch(std::u16string(1000000, u'a') + u"c", u"(a|b)*c"));
}

TEST(StringExt, JoiningAndFormatting) {
    const CultureScope scope(Culture::Invariant());
    EXPECT_EQ(S::ConcatWith(std::vector<int>{1, 2, 3}, u", "), u"1, 2, 3");
    EXPECT_EQ(S::ConcatWith(std::vector<int>{}, u", "), u"");
    EXPECT_EQ(S::ConcatWith(std::list<double>{1.5, 2.0}, u"|", u"F2"), u"1.50|2.00");
    const Culture german = Culture::Named("de-DE");
    EXPECT_EQ(S::ConcatWith(std::vector<double>{1.5}, u"|", u"F1", &german), u"1,5");
    EXPECT_THROW(S::ConcatWith(std::vector<double>{}, u"|", u"F2"), Engine::InvalidOperationError);
    EXPECT_EQ(S::FormatWith(u"{0}-{1}", {u"a", 5}), u"a-5");
    EXPECT_EQ(S::Repeat(u"ab", 3), u"ababab");
    EXPECT_EQ(S::Repeat(u"ab", -1), u"");
    EXPECT_EQ(S::Repeat(u"", std::numeric_limits<int>::max()), u"");
    EXPECT_THROW(S::Repeat(u"abcdefgh", std::numeric_limits<int>::max()), std::length_error);
    EXPECT_THROW(S::Repeat(u"ab", 0x20000000), std::length_error);
    EXPECT_EQ(S::RemoveNewLine(u"a\r\nb\n"), u"ab");
    EXPECT_EQ(S::ToWindowsPath(u"a/b/c"), u"a\\b\\c");
    EXPECT_EQ(S::ToMacPath(u"a\\b"), u"a/b");
    std::u16string builder = u">";
    EXPECT_EQ(&StringBuilderExt::AppendLine(builder, u"{0}+{1}", {1, 2}), &builder);
    EXPECT_EQ(builder, u">1+2\n");
}

TEST(StringExt, RichTextMarkup) {
    EXPECT_EQ(S::Red(u"x"), u"<color=red>x</color>");
    EXPECT_EQ(S::Coloring(u"x", u"#FF0000"), u"<color=#FF0000>x</color>");
    EXPECT_EQ(S::Large(u"x"), u"<size=16>x</size>");
    EXPECT_EQ(S::Small(u"x"), u"<size=9>x</size>");
    EXPECT_EQ(S::Bold(S::Italic(u"x")), u"<b><i>x</i></b>");
}

} // namespace
