/*
 * Checks float and byte colours, the conversions between them, HSV, arithmetic and HTML colour
 * text. Most tests run a table of cases through one function. Parsed and written colours are
 * compared as Color32, since the text holds eight bits per channel and a float would not come back
 * exactly.
 */
#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/ColorUtility.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Engine {
namespace {

TEST(ColorTest, FloatToByteClampsAndRoundsHalfToEven) {
    struct Case {
        float value;
        int byte;
    };
    // 0.5 * 255 = 127.5 is a tie and goes to the even 128.
    for (const auto& c : {Case{0.f, 0}, Case{1.f, 255}, Case{0.5f, 128}, Case{0.7f, 178}, Case{-0.3f, 0},
                          Case{1.7f, 255}, Case{1.f / 255.f, 1}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        // 0.7 * 255 = 178.5 is a tie as well, but its even neighbour is the lower 178. Values
        // outside 0 to 1 are clamped, and NaN becomes 0.
        EXPECT_EQ(Color32(Color(c.value, 0.f, 0.f, 0.f)).r, c.byte) << c.value;
    }
}

TEST(ColorTest, ByteToFloatRoundTrips) {
    for (int byte : {0, 1, 127, 128, 254, 255}) {
        const auto b = static_cast<std::uint8_t>(byte);
        const Color32 c32(b, b, b, b);
        EXPECT_EQ(Color32(Color(c32)), c32) << byte;
    }
    // 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(Color(Color32(255, 0, 51, 255)).b, 0.2f);
}

TEST(ColorTest, HsvRoundTripsAndKnownHues) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, so green is 1/3 and magenta 5/6. Gray and black have no
    // hue and report 0. For (0.5, 0.25, 0.25) the saturation is (0.5 - 0.25) / 0.5 = 0.5.
    for (const auto& c : {Case{Color::red, 0.f, 1.f, 1.f}, Case{Color::green, 1.f / 3.f, 1.f, 1.f},
                          Case{Color::blue, 2.f / 3.f, 1.f, 1.f}, Case{Color::magenta, 5.f / 6.f, 1.f, 1.f},
                          Case{Color(0.5f, 0.25f, 0.25f), 0.f, 0.5f, 0.5f}, Case{Color::gray, 0.f, 0.f, 0.5f},
                          Case{Color::black, 0.f, 0.f, 0.f}}) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        // HSV carries no alpha, so the way back yields an alpha of 1.
        EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1.f));
    }
    // A hue above 1 wraps round: 4/3 is the same as 1/3.
    EXPECT_EQ(Color::HSVToRGB(1.f + 1.f / 3.f, 1.f, 1.f), Color::green);
    // With false as the last argument the value 2 is clamped to 1, while true lets it through for
    // HDR colours.
    EXPECT_EQ(Color::HSVToRGB(0.f, 0.f, 2.f, false), Color::white);
    EXPECT_EQ(Color::HSVToRGB(0.f, 0.f, 2.f, true), Color(2.f, 2.f, 2.f));
}

TEST(ColorTest, ArithmeticLerpAndMeasures) {
    // Alpha is added like the other channels and is not clamped, hence 1 + 1 = 2.
    EXPECT_EQ(Color::red + Color::blue, Color(1.f, 0.f, 1.f, 2.f));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1.f, 0.f), Color(0.5f, 0.25f, 1.f, 0.f));
    EXPECT_EQ(Color::white * 0.5f, 0.5f * Color::white);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.f), Color::white);
    // A factor of -1 extrapolates to 0 - (1 - 0) = -1. Alpha stays 1 because both ends have 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, -1.f), Color(-1.f, -1.f, -1.f, 1.f));
    EXPECT_FLOAT_EQ(Color(1.f, 1.f, 1.f).grayscale(), 1.f);
    EXPECT_FLOAT_EQ(Color::red.grayscale(), 0.299f);
    // Alpha is 5 here and must be left out of the maximum.
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f, 5.f).maxColorComponent(), 0.9f);
    EXPECT_EQ(Color(), Color::clear);
}

TEST(ColorUtilityTest, ParsesHtmlStrings) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // The short forms double each digit, so #F80 reads as FF 88 00, which is 255, 136, 0. Without
    // alpha digits the colour is opaque, and names match in any case.
    for (const auto& c : {
             Case{"#FF8000", {255, 128, 0, 255}},
             Case{"#ff800080", {255, 128, 0, 128}},
             Case{"#F80", {255, 136, 0, 255}},
             Case{"#F808", {255, 136, 0, 136}},
             Case{"#FF80", {255, 255, 136, 0}},
             Case{"red", {255, 0, 0, 255}},
             Case{"Yellow", {255, 255, 0, 255}},
             Case{"DARKBLUE", {0, 0, 160, 255}},
             Case{"lightblue", {173, 216, 230, 255}},
             Case{"orange", {255, 165, 0, 255}},
             Case{"grey", {128, 128, 128, 255}},
             Case{"teal", {0, 128, 128, 255}},
         }) {
        Color color;
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(Color32(color), c.expected) << c.text;
    }
}

TEST(ColorUtilityTest, RejectsMalformedStringsAndLeavesClear) {
    // Surrounding spaces, a missing '#' and digit counts other than 3, 4, 6 or 8 are refused.
    // "gray" is refused too, although "grey" is a known name.
    for (const char* text : {"", "#", "FF8000", "#FF80 ", "#FF80000", "#GG0000", "#FF8000 ", " red", "gray", "#12345",
                             "reddish", "#FF8000FF00"}) {
        // Starts as white so that the check below proves a failed parse overwrites the output.
        Color color = Color::white;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, Color::clear) << text;
    }
}

TEST(ColorUtilityTest, WritesUpperCaseHex) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.f, 0.5f, 0.f, 0.2f)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.f, 0.5f, 0.f, 0.2f)), "FF800033");
    // 2 and -1 are clamped to FF and 00, and 0.0392157 * 255 is about 10, written with its leading
    // zero as 0A.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2.f, -1.f, 0.0392157f, 1.f)), "FF000AFF");
    Color parsed;
    ASSERT_TRUE(
        ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(Color(0.1f, 0.2f, 0.3f, 0.4f)), parsed));
    EXPECT_EQ(Color32(parsed), Color32(Color(0.1f, 0.2f, 0.3f, 0.4f)));
}

} // namespace
} // namespace Engine
