/*
 * Checks listing, parsing, converting and measuring enum values through traits that the macro
 * attaches to each enum. Four small enums supply the edge cases: a plain run from zero, combinable
 * byte flags, unordered signed values with an alias, and no values at all. The parsing tests
 * separate the form that throws from the one that reports failure by its return value and a zeroed
 * result.
 */
#include "Scripts/Custom/Converter/EnumCvt.hpp"
#include "Scripts/Custom/Core/TextForm.hpp"

#include "engine/core/Errors.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantor::Testing {

// Power is the zero value, so it is also what a failed TryParse must leave in its result.
enum class Ability { Power = 0, Speed = 1, GetCoin = 2 };
VANTOR_ENUM_TRAITS(Ability, Power, Speed, GetCoin)

enum class Side : std::uint8_t { None = 0, Left = 1, Right = 2, Both = 3 };
// The values work as bits, Left | Right being Both, and the one-byte underlying type makes 255 the
// largest number that can be parsed.
VANTOR_ENUM_TRAITS(Side, None, Left, Right, Both)

// Declared out of order, with a negative value and an alias.
enum class Mixed : std::int32_t { B = 5, Neg = -1, A = 0, Alias = 5 };
VANTOR_ENUM_TRAITS(Mixed, B, Neg, A, Alias)

enum class Nothing : std::int32_t {};
VANTOR_ENUM_TRAITS(Nothing)

namespace {

TEST(EnumCvtTest, ValuesAreListedInAscendingUnsignedOrderWithDuplicates) {
    EXPECT_EQ(EnumCvt::GetValues<Ability>(), (std::vector{Ability::Power, Ability::Speed, Ability::GetCoin}));
    // Compared as unsigned, -1 is 0xFFFFFFFF and sorts after 5. B and Alias share the value 5 and
    // both stay in the list, which is why the length is 4.
    EXPECT_EQ(EnumCvt::GetValues<Mixed>(), (std::vector{Mixed::A, Mixed::B, Mixed::Alias, Mixed::Neg}));
    EXPECT_EQ(EnumCvt::GetLength<Mixed>(), 4);
    EXPECT_EQ(EnumCvt::GetLength<Ability>(), 3);
    EXPECT_EQ(EnumCvt::GetLength<Nothing>(), 0);
    EXPECT_TRUE(EnumCvt::GetValues<Nothing>().empty());
}

TEST(EnumCvtTest, ParseReadsNamesNameListsAndIntegers) {
    // Surrounding spaces are ignored, listed names are combined by OR (1 | 2 = 3), and a number is
    // accepted even when no name has it, as 9 shows.
    const struct {
        const char* text;
        bool ignoreCase;
        Side value;
    } cases[] = {{"Left", false, Side::Left},      {"left", true, Side::Left},
                 {" Right ", false, Side::Right},  {"Left, Right", false, Side::Both},
                 {"left,RIGHT", true, Side::Both}, {"2", false, Side::Right},
                 {"+3", false, Side::Both},        {"9", false, Side{9}},
                 {"None", false, Side::None}};
    for (const auto& row : cases)
        EXPECT_EQ(EnumCvt::Parse<Side>(row.text, row.ignoreCase), row.value) << row.text;
    EXPECT_EQ(EnumCvt::Parse<Mixed>("-1"), Mixed::Neg);
    EXPECT_EQ(EnumCvt::Parse<Ability>(std::string("GetCoin")), Ability::GetCoin);
}

TEST(EnumCvtTest, ParseRejectsWhatNamesNoValue) {
    // Case counts by default, so "left" fails. One empty or unknown item spoils a whole list, and
    // "1x" or a lone sign is not a number.
    for (const char* text : {"left", "Up", "", "   ", "Left,", "Left,Nope", "1x", "-"})
        EXPECT_THROW(EnumCvt::Parse<Side>(text), std::invalid_argument) << "'" << text << "'";
    EXPECT_THROW(EnumCvt::Parse<Side>(static_cast<const char*>(nullptr)), Engine::ArgumentNullError);
    // Each number is one past the top of its underlying type: 255 for Side, 2147483647 for Mixed.
    EXPECT_THROW(EnumCvt::Parse<Side>("256"), std::overflow_error);
    EXPECT_THROW(EnumCvt::Parse<Mixed>("2147483648"), std::overflow_error);
    EXPECT_THROW(EnumCvt::Parse<Nothing>("Anything"), std::invalid_argument);
}

TEST(EnumCvtTest, TryParseNeverRaisesAndGivesZeroOnFailure) {
    Ability result = Ability::GetCoin;
    // Without the flag, TryParse ignores case, unlike Parse, where "left" is rejected.
    EXPECT_TRUE(EnumCvt::TryParse<Ability>("power", result));
    EXPECT_EQ(result, Ability::Power);
    EXPECT_TRUE(EnumCvt::TryParse<Ability>("Speed", false, result));
    EXPECT_EQ(result, Ability::Speed);

    const struct {
        const char* text;
        bool ignoreCase;
    } failures[] = {{"", true}, {nullptr, true}, {"power", false}, {"Flying", true}, {"  ", true}};
    for (const auto& row : failures) {
        // Preset to a nonzero value so that the reset to zero on failure can be seen.
        result = Ability::GetCoin;
        EXPECT_FALSE(EnumCvt::TryParse<Ability>(row.text, row.ignoreCase, result)) << (row.text ? row.text : "null");
        EXPECT_EQ(result, Ability::Power) << "the zero value";
    }
    Side side = Side::Both;
    EXPECT_FALSE(EnumCvt::TryParse<Side>("999", side)) << "an overflow is caught too";
    EXPECT_EQ(side, Side::None);
    result = Ability::Speed;
    EXPECT_FALSE(EnumCvt::TryParse<Ability>(nullptr, result));
    EXPECT_EQ(result, Ability::Power);
}

TEST(EnumCvtTest, IsEnumIgnoresCase) {
    EXPECT_TRUE(EnumCvt::IsEnum<Ability>("GETCOIN"));
    EXPECT_TRUE(EnumCvt::IsEnum<Ability>("1"));
    EXPECT_FALSE(EnumCvt::IsEnum<Ability>("Coin"));
}

TEST(EnumCvtTest, ToObjectKeepsUnnamedValues) {
    // The number is not checked against the declared names, so 42 passes through unchanged.
    EXPECT_EQ(EnumCvt::ToObject<Ability>(2), Ability::GetCoin);
    EXPECT_EQ(static_cast<int>(EnumCvt::ToObject<Ability>(42)), 42);
    EXPECT_EQ(EnumCvt::ToObject<Mixed>(-1), Mixed::Neg);
}

TEST(EnumCvtTest, MaxAndMinValueCompareSignedIntegers) {
    EXPECT_EQ(EnumCvt::MaxValue<Ability>(), Ability::GetCoin);
    EXPECT_EQ(EnumCvt::MinValue<Ability>(), Ability::Power);
    EXPECT_EQ(EnumCvt::MaxValue<Mixed>(), Mixed::B);
    EXPECT_EQ(EnumCvt::MinValue<Mixed>(), Mixed::Neg) << "-1 is the smallest though listed last";
    // With no values to compare, the results are the opposite extremes, so the maximum lies below
    // the minimum and neither is a declared value.
    EXPECT_EQ(static_cast<std::int32_t>(EnumCvt::MaxValue<Nothing>()), INT32_MIN);
    EXPECT_EQ(static_cast<std::int32_t>(EnumCvt::MinValue<Nothing>()), INT32_MAX);
}

TEST(EnumCvtTest, TextFormNamesDeclaredValues) {
    EXPECT_EQ(TextForm(Ability::Speed), u"Speed");
    // A value without a name is written as its decimal number.
    EXPECT_EQ(TextForm(EnumCvt::ToObject<Ability>(42)), u"42");
    EXPECT_EQ(TextForm(Mixed::Neg), u"Neg");
}

} // namespace
} // namespace Vantor::Testing
