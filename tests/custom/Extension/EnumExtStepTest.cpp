/*
 * Checks stepping through enumeration members, flag tests and parsing of member names from UTF-16
 * text. The helpers know the members through VANTOR_ENUM_TRAITS, so each sample enumeration is
 * listed there right after its definition. The samples differ in their numbering, which covers
 * consecutive, gapped, combined and negative values.
 */
#include "Scripts/Custom/Extension/EnumExtStep.hpp"
#include "Scripts/Custom/Extension/StringParseExt.hpp"

#include <gtest/gtest.h>

namespace StepSample {
// Unnumbered members count from 0, so Speed is 1 and GetCoin is 2; the numeric bound used in the
// stepping test relies on this.
enum class Ability { Power, Speed, GetCoin };
VANTOR_ENUM_TRAITS(Ability, Power, Speed, GetCoin)
enum class Gap { A = 1, B = 4, C = 9 };
VANTOR_ENUM_TRAITS(Gap, A, B, C)
enum class Flags { None = 0, Red = 1, Blue = 2, Both = 3 };
VANTOR_ENUM_TRAITS(Flags, None, Red, Blue, Both)
enum class Signed { Low = -1, High = 1 };
VANTOR_ENUM_TRAITS(Signed, Low, High)
} // namespace StepSample

namespace {

using namespace Vantor;
using StepSample::Ability;
using StepSample::Gap;

TEST(EnumExtStep, SteppingWithAndWithoutWrapping) {
    // Without wrapping, a step from the last member stays where it is.
    EXPECT_EQ(EnumExt::Next(Ability::GetCoin), Ability::GetCoin);
    EXPECT_EQ(EnumExt::NextLoop(Ability::GetCoin), Ability::Power);
    EXPECT_EQ(EnumExt::Prev(Ability::Power), Ability::Power);
    EXPECT_EQ(EnumExt::PrevLoop(Ability::Power), Ability::GetCoin);
    // The second argument is the upper bound, here as a number: Speed is 1, so it is already at
    // the limit.
    EXPECT_EQ(EnumExt::Next(Ability::Speed, 1), Ability::Speed);
    EXPECT_EQ(EnumExt::Next(Ability::Power), Ability::Speed);
    EXPECT_EQ(EnumExt::Prev(Ability::GetCoin), Ability::Speed);
    EXPECT_EQ(EnumExt::Next(Ability::Power, Ability::Speed), Ability::Speed);
    EXPECT_EQ(EnumExt::NextLoop(Ability::Speed, Ability::Speed), Ability::Power);
    // A third argument names the member to wrap to, in place of the first one.
    EXPECT_EQ(EnumExt::NextLoop(Ability::Speed, Ability::Speed, Ability::GetCoin), Ability::GetCoin);
    // For backward steps the bound is the lower limit, and the wrap goes to the last member.
    EXPECT_EQ(EnumExt::PrevLoop(Ability::Speed, Ability::Speed), Ability::GetCoin);
    EXPECT_EQ(EnumExt::PrevLoop(Ability::Speed, Ability::Speed, Ability::Speed), Ability::Speed);
}

TEST(EnumExtStep, SteppingSkipsGapsBetweenValues) {
    // A is 1 and B is 4; adding one would give 2, which no member has, so steps must follow the
    // member list.
    EXPECT_EQ(EnumExt::Next(Gap::A), Gap::B);
    EXPECT_EQ(EnumExt::Prev(Gap::C), Gap::B);
    EXPECT_EQ(EnumExt::NextLoop(Gap::C), Gap::A);
    EXPECT_EQ(EnumExt::PrevLoop(Gap::A), Gap::C);
    EXPECT_TRUE(EnumExt::IsMinValue(Gap::A));
    EXPECT_TRUE(EnumExt::IsMaxValue(Gap::C));
    EXPECT_FALSE(EnumExt::IsMaxValue(Gap::B));
}

TEST(EnumExtStep, HasFlag) {
    using StepSample::Flags;
    EXPECT_TRUE(EnumExt::HasFlag(Flags::Both, Flags::Red));
    EXPECT_FALSE(EnumExt::HasFlag(Flags::Blue, Flags::Red));
    // The zero flag counts as contained in any value, since 2 & 0 equals 0.
    EXPECT_TRUE(EnumExt::HasFlag(Flags::Blue, Flags::None));
    // Speed is 1 and 3 & 1 is not zero, yet a flag from another enumeration gives false.
    EXPECT_FALSE(EnumExt::HasFlag(Flags::Both, Ability::Speed));
    // Low is -1, and a negative value is rejected with an exception rather than tested bit by bit.
    EXPECT_THROW(EnumExt::HasFlag(StepSample::Signed::Low, StepSample::Signed::High), std::overflow_error);
}

TEST(EnumExtStep, ParsingNamesFromText) {
    // ToEnum matches case exactly, whereas the OrDefault, OrNull and IsEnum forms below ignore it.
    EXPECT_THROW(StringParseExt::ToEnum<Ability>(u"power"), std::invalid_argument);
    EXPECT_EQ(StringParseExt::ToEnum<Ability>(u"Power"), Ability::Power);
    EXPECT_EQ(StringParseExt::ToEnumOrDefault<Ability>(u"power"), Ability::Power);
    EXPECT_EQ(StringParseExt::ToEnumOrDefault<Ability>(u"fly", Ability::GetCoin), Ability::GetCoin);
    EXPECT_EQ(StringParseExt::ToEnumOrNull<Ability>(u"SPEED"), Ability::Speed);
    EXPECT_EQ(StringParseExt::ToEnumOrNull<Ability>(u"fly"), std::nullopt);
    EXPECT_TRUE(StringParseExt::IsEnum<Ability>(u"getcoin"));
    EXPECT_FALSE(StringParseExt::IsEnum<Ability>(u""));
}

} // namespace
