/*
 * Checks two tables of constants: the layer masks, which must each be the single bit at their
 * layer's number, and the named colours, which must keep their count, their order and their exact
 * channel values. The tests work on constants alone and need no runtime.
 */
#include "Scripts/Define/ColorName.hpp"
#include "Scripts/Define/LayerMaskNo.hpp"
#include "Scripts/Define/LayerNo.hpp"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(DefinesTest, EveryLayerMaskIsOneShiftedByItsLayer) {
    const std::pair<int, int> layers[] = {{LayerNo::Default, LayerMaskNo::Default},
                                          {LayerNo::TransparentFX, LayerMaskNo::TransparentFX},
                                          {LayerNo::IgnoreRaycast, LayerMaskNo::IgnoreRaycast},
                                          {LayerNo::Water, LayerMaskNo::Water},
                                          {LayerNo::UI, LayerMaskNo::UI},
                                          {LayerNo::VoxObject, LayerMaskNo::VoxObject},
                                          {LayerNo::IgnoreVoxObject, LayerMaskNo::IgnoreVoxObject}};
    for (auto [layer, mask] : layers)
        EXPECT_EQ(mask, 1 << layer);
    // Literal values pin these two masks, because the loop above would still pass if a layer and
    // its mask moved together. 64 is 1 << 6 and 128 is 1 << 7.
    EXPECT_EQ(LayerMaskNo::VoxObject, 64);
    EXPECT_EQ(LayerMaskNo::IgnoreVoxObject, 128);
}

TEST(DefinesTest, NamedColoursAreExactQuotientsInDeclaredOrder) {
    const auto& all = ColorName::All();
    ASSERT_EQ(all.size(), 140u);
    EXPECT_EQ(all.front().name, "AliceBlue");
    EXPECT_EQ(all.back().name, "YellowGreen");
    EXPECT_EQ(all[66].name, "LightGoldenodYellow");
    struct Case {
        const Engine::Color& color;
        int r, g, b;
    };
    const Case cases[] = {{ColorName::AliceBlue, 240, 248, 255}, {ColorName::Gray, 128, 128, 128},
                          {ColorName::Olive, 128, 128, 0},       {ColorName::LightGoldenodYellow, 250, 250, 210},
                          {ColorName::Purple, 128, 0, 128},      {ColorName::Green, 0, 128, 0}};
    for (const auto& c : cases) {
        // Compared exactly, without a tolerance, so a channel rounded to a few decimals fails.
        EXPECT_EQ(c.color.r, c.r / 255.f);
        EXPECT_EQ(c.color.g, c.g / 255.f);
        EXPECT_EQ(c.color.b, c.b / 255.f);
        EXPECT_EQ(c.color.a, 1.f);
    }
    // 128 / 255 is about 0.50196, so a grey written as one half would be a different colour.
    EXPECT_NE(ColorName::Gray.r, 0.5f);
}

} // namespace
} // namespace Vantor
