/*
 * Bakes a font into an atlas and checks the glyph quads laid out from it, along with the cases
 * where loading must return null.
 */
#include "engine/render/FontAtlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

TEST(FontAtlasTest, BakesTheSystemFontAndLaysOutALine) {
    auto atlas = FontAtlas::Load(FontAtlas::DefaultFontPath(), 48.f);
    ASSERT_NE(atlas, nullptr);
    // At least one bright pixel shows that glyphs were really drawn.
    EXPECT_TRUE(std::any_of(atlas->pixels().begin(), atlas->pixels().end(), [](auto p) { return p > 128; }));
    const auto quads = atlas->Layout("LEVEL 1");
    // One quad for each character, the space included.
    ASSERT_EQ(quads.size(), 7u);
    for (std::size_t i = 1; i < quads.size(); ++i)
        EXPECT_GE(quads[i].x0, quads[i - 1].x0) << "left to right";
    EXPECT_LT(quads[0].y0, 0.f) << "capitals rise above the baseline";
    EXPECT_GT(atlas->MeasureWidth("LEVEL 10"), atlas->MeasureWidth("LEVEL 1"));
    EXPECT_FLOAT_EQ(atlas->MeasureWidth(""), 0.f);
    EXPECT_EQ(atlas->Layout("\xE3\x81\x82").size(), 3u) << "bytes outside ASCII still get a placeholder each";
}

TEST(FontAtlasTest, AMissingFontIsAnErrorNotACrash) {
    EXPECT_EQ(FontAtlas::Load("/nonexistent/font.ttf", 32.f), nullptr);
    // Glyphs 400 pixels high cannot be packed into an atlas of size 64.
    EXPECT_EQ(FontAtlas::Load(FontAtlas::DefaultFontPath(), 400.f, 64), nullptr) << "does not fit";
}

} // namespace
} // namespace Engine
