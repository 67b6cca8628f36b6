/*
 * Checks packed integer colours in both directions: an integer to six hex digits, and RGBA, ARGB
 * or RGB words to float channels. Each channel byte is expected to be scaled by 0.003921569, about
 * 1/255.
 */
#include "Scripts/Custom/Converter/ColorCvt.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Vantor::Testing {
namespace {

void ExpectColor(const Engine::Color& actual, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(actual.r, r);
    EXPECT_FLOAT_EQ(actual.g, g);
    EXPECT_FLOAT_EQ(actual.b, b);
    EXPECT_FLOAT_EQ(actual.a, a);
}

TEST(ColorCvtTest, DecimalToHexGivesTheLow24BitsAsSixDigits) {
    // The top byte is dropped, so 0x12345678 gives 345678 and INT32_MIN, whose only set bit is the
    // highest, gives zeros. Small values such as 255 are padded on the left.
    const struct {
        std::int32_t value;
        const char* hex;
    } cases[] = {{-1, "FFFFFF"},       {0x12345678, "345678"}, {255, "0000FF"},       {0, "000000"},
                 {0xABCDEF, "ABCDEF"}, {INT32_MIN, "000000"},  {0x7F00000A, "00000A"}};
    for (const auto& row : cases)
        EXPECT_EQ(ColorCvt::DecimalToHex(row.value), row.hex) << row.value;
}

TEST(ColorCvtTest, PackedChannelsLandInTheirPlaces) {
    ExpectColor(ColorCvt::ToRGBA(0xFF000080u), 1.f, 0.f, 0.f, 0.5019608f);
    ExpectColor(ColorCvt::ToARGB(0x80FF0000u), 1.f, 0.f, 0.f, 0.5019608f);
    // Four different bytes expose any swapped channels: 0x10 is red when read as RGBA but alpha
    // when read as ARGB.
    ExpectColor(ColorCvt::ToRGBA(0x10204080u), 16 * 0.003921569f, 32 * 0.003921569f, 64 * 0.003921569f,
                128 * 0.003921569f);
    ExpectColor(ColorCvt::ToARGB(0x10204080u), 32 * 0.003921569f, 64 * 0.003921569f, 128 * 0.003921569f,
                16 * 0.003921569f);
}

TEST(ColorCvtTest, ToRgbIgnoresTheTopByteAndIsOpaque) {
    ExpectColor(ColorCvt::ToRGB(0xAA336699u), 0x33 * 0.003921569f, 0x66 * 0.003921569f, 0x99 * 0.003921569f, 1.f);
    // A signed -1 has all bits set, so it reads as opaque white.
    ExpectColor(ColorCvt::ToRGB(std::int32_t{-1}), 255 * 0.003921569f, 255 * 0.003921569f, 255 * 0.003921569f, 1.f);
    ExpectColor(ColorCvt::ToRGB(std::int32_t{0x00FF00}), 0.f, 255 * 0.003921569f, 0.f, 1.f);
}

} // namespace
} // namespace Vantor::Testing
