#include "engine/assets/VoxFile.hpp"

namespace Engine {

namespace {

// Indices 1..215 walk the 6-level colour cube from white down (blue fastest, red slowest, black left out);
// indices 216..255 are ten-step ramps of red, green, blue and grey on the levels the cube skips.
VoxPalette BuildDefaultPalette() noexcept {
    VoxPalette palette{};
    std::size_t entry = 0;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                if (r == 5 && g == 5 && b == 5) continue;
                palette[entry++] = {static_cast<std::uint8_t>(0xff - 0x33 * r),
                                    static_cast<std::uint8_t>(0xff - 0x33 * g),
                                    static_cast<std::uint8_t>(0xff - 0x33 * b), 0xff};
            }
        }
    }
    constexpr std::array<std::uint8_t, 10> ramp{0xee, 0xdd, 0xbb, 0xaa, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11};
    for (int channel = 0; channel < 4; ++channel) {
        for (std::uint8_t level : ramp) {
            const bool grey = channel == 3;
            palette[entry++] = {grey || channel == 0 ? level : std::uint8_t{0},
                                grey || channel == 1 ? level : std::uint8_t{0},
                                grey || channel == 2 ? level : std::uint8_t{0}, 0xff};
        }
    }
    // entry 255 stays (0, 0, 0, 0): it would be colour index 256, which does not exist.
    return palette;
}

} // namespace

const VoxPalette& VoxFile::DefaultPalette() noexcept {
    static const VoxPalette palette = BuildDefaultPalette();
    return palette;
}

} // namespace Engine
