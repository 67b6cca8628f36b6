#include "Scripts/Custom/Extension/BoolExt.hpp"
#include "Scripts/Custom/Extension/ByteExt.hpp"
#include "Scripts/Custom/Extension/ColorExt.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/FloatExtValue.hpp"
#include "Scripts/Custom/Extension/GenericExt.hpp"
#include "Scripts/Custom/Extension/IntExt.hpp"
#include "Scripts/Custom/Extension/RectExt.hpp"
#include "Scripts/Custom/Extension/UintExt.hpp"
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <list>
#include <vector>

namespace {

using namespace Vantor;

TEST(IntExt, RepeatWrapsWithTheDividendsSign) {
    struct Row {
        int n, value, max, expected;
    };
    for (const auto& [n, value, max, expected] :
         {Row{5, 1, 3, 0}, Row{0, -5, 3, -2}, Row{7, 2, 0, 7}, Row{1, 1, 3, 2},
          Row{INT_MAX, INT_MAX, 7, static_cast<int>((2LL * INT_MAX + 7) % 7)}}) {
        EXPECT_EQ(IntExt::Repeat(n, value, max), expected) << n << " " << value << " " << max;
    }
}

TEST(IntExt, ParityAndDigits) {
    EXPECT_TRUE(IntExt::IsOdd(-3));
    EXPECT_FALSE(IntExt::IsEven(-3));
    EXPECT_TRUE(IntExt::IsEven(0));
    EXPECT_FALSE(IntExt::IsOdd(0));
    struct Row {
        int n, digit, expected;
    };
    for (const auto& [n, digit, expected] : {Row{1234, 1, 4}, Row{1234, 3, 2}, Row{-1234, 2, -3}, Row{1234, 5, 0},
                                             Row{123456789, 1, 9}, Row{INT_MIN, 10, -2}, Row{55, 0, 0}}) {
        EXPECT_EQ(IntExt::GetNthDigitNum(n, digit), expected) << n << " digit " << digit;
    }
}

TEST(IntExt, LoopsCountAndOrderTheirCalls) {
    std::vector<int> forward, backward;
    int plain = 0;
    EXPECT_EQ(IntExt::ForEach(3, [&](int i) { forward.push_back(i); }), 3);
    EXPECT_EQ(IntExt::ForEachReverse(3, [&](int i) { backward.push_back(i); }), 3);
    EXPECT_EQ(IntExt::ForEach(-2, [&] { ++plain; }), -2);
    IntExt::ForEach(2, [&] { ++plain; });
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(backward, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(plain, 2);
    const std::function<void()> none;
    EXPECT_EQ(IntExt::ForEach(0, none), 0);
    EXPECT_THROW(IntExt::ForEach(1, none), Engine::NullReferenceError);
    std::vector<unsigned> times;
    EXPECT_EQ(UintExt::Times(3u, [&](unsigned i) { times.push_back(i); }), 3u);
    EXPECT_EQ(times, (std::vector<unsigned>{0, 1, 2}));
}

TEST(IntExt, NumberTextsInTheCurrentCulture) {
    const CultureScope scope(Culture::Named("en-US"));
    EXPECT_EQ(IntExt::DigitSeparator(1234567), u"1,234,567");
    EXPECT_EQ(IntExt::DigitSeparator(1234, 2), u"1,234.00");
    EXPECT_EQ(IntExt::ZeroFill(42, 5), u"00042");
    EXPECT_EQ(IntExt::FixedPoint(-3, 1), u"-3.0");
    EXPECT_EQ(UintExt::ZeroFill(4294967295u, 3), u"4294967295");
    EXPECT_EQ(ByteExt::ZeroFill(7, 3), u"007");
    EXPECT_EQ(FloatExt::FixedPoint(2.5f, 2), u"2.50");
    EXPECT_EQ(FloatExt::DigitSeparator(12345.678f, 1), u"12,345.7");
    const CultureScope german(Culture::Named("de-DE"));
    EXPECT_EQ(IntExt::DigitSeparator(1234567), u"1.234.567");
    EXPECT_EQ(FloatExt::FixedPoint(2.5f, 1), u"2,5");
}

TEST(IntExt, Vectors) {
    EXPECT_EQ(IntExt::ToVec2Int0Y(4), Engine::Vector2Int(0, 4));
    EXPECT_EQ(IntExt::ToVec3IntX0Z(4), Engine::Vector3Int(4, 0, 4));
    EXPECT_EQ(IntExt::ToVec3Int0YZ(4), Engine::Vector3Int(0, 4, 4));
    EXPECT_EQ(IntExt::ToVec3Int(-1), Engine::Vector3Int(-1, -1, -1));
    EXPECT_EQ(IntExt::ToFloat(16777217), 16777216.f);
}

TEST(SmallValueExt, BytesAndBooleans) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(ByteExt::ToBool(static_cast<std::uint8_t>(b)), b == 1) << b;
    EXPECT_EQ(BoolExt::ToByte(true), 1);
    EXPECT_EQ(BoolExt::ToByte(false), 0);
}

TEST(FloatExt, TruncationEqualityAndFiniteness) {
    EXPECT_EQ(FloatExt::ToInt(-2.9f), -2);
    EXPECT_EQ(FloatExt::ToInt(2.9f), 2);
    EXPECT_EQ(FloatExt::ToInt(std::numeric_limits<float>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(FloatExt::ToInt(3e9f), INT_MIN);
    EXPECT_TRUE(FloatExt::SafeEquals(1.f, 1.0005f));
    EXPECT_FALSE(FloatExt::SafeEquals(1.f, 1.01f));
    EXPECT_TRUE(FloatExt::SafeEquals(1.f, 1.5f, 0.5f));
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(FloatExt::IsValidated(inf));
    EXPECT_TRUE(FloatExt::IsValidated(-0.f));
    EXPECT_EQ(FloatExt::GetValueOrDefault(std::nanf(""), 3.f), 3.f);
    EXPECT_EQ(FloatExt::GetValueOrDefault(inf), 0.f);
    EXPECT_EQ(FloatExt::GetValueOrDefault(2.f, 3.f), 2.f);
    EXPECT_EQ(FloatExt::ToVec3X0Z(2.f), Engine::Vector3(2.f, 0.f, 2.f));
    EXPECT_EQ(FloatExt::ToVec20Y(2.f), Engine::Vector2(0.f, 2.f));
}

TEST(ColorExt, PackedIntegerAndHexText) {
    const Engine::Color orange(1.f, 0.5f, 0.f, 1.f);
    EXPECT_EQ(static_cast<std::uint32_t>(ColorExt::ToInt(orange)), 0xFF8000FFu);
    EXPECT_LT(ColorExt::ToInt(orange), 0);
    EXPECT_EQ(ColorExt::EncodeColor(orange), "FF8000");
    EXPECT_EQ(static_cast<std::uint32_t>(ColorExt::ToInt(Engine::Color(0.f, 0.f, 0.f, 0.5f))), 0x80u);
    EXPECT_EQ(ColorExt::EncodeColor(Engine::Color(0.f, 0.f, 1.f / 255.f, 1.f)), "000001");
}

TEST(ColorExt, ToColorWarnsOnUnknownCodes) {
    Engine::LogCapture log;
    EXPECT_EQ(ColorExt::ToColor(u"#FF0000"), Engine::Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Unknown color code"), 0);
    ColorExt::ToColor(u"#nothex");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Unknown color code... #nothex"), 1);
}

TEST(RectAndGenericExt, ShiftAndContainsAny) {
    const Engine::Rect moved = RectExt::Shift(Engine::Rect(1, 2, 3, 4), Engine::Vector2(10, -1));
    EXPECT_EQ(moved.x, 11);
    EXPECT_EQ(moved.y, 1);
    EXPECT_EQ(moved.width, 3);
    EXPECT_EQ(moved.height, 4);
    EXPECT_EQ(RectExt::Shift(Engine::Rect(1, 2, 3, 4), -1, 0).x, 0);
    EXPECT_TRUE(GenericExt::ContainsAny(3, std::array{1, 2, 3}));
    EXPECT_FALSE(GenericExt::ContainsAny(3, std::vector<int>{}));
    EXPECT_TRUE(GenericExt::ContainsAny(std::string("b"), std::list<std::string>{"a", "b"}));
}

} // namespace
