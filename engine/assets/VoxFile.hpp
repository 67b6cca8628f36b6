#pragma once
// A voxel model file as read from or written to the .vox format: its models in file order and its palette.
// Axes are the file's raw axes, none swapped or flipped: x and y span the ground plane, z points up.

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

struct VoxColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const VoxColor&, const VoxColor&) = default;
};

// One filled cell; colorIndex is 1..255, 0 being the format's "empty" and never stored.
struct VoxVoxel {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t z = 0;
    std::uint8_t colorIndex = 1;

    friend bool operator==(const VoxVoxel&, const VoxVoxel&) = default;
};

// Sizes are 1..256 per axis (sizeZ is the height) and every voxel lies inside them; voxels keep the file's
// order (a later voxel at the same position is the one a grid keeps).
struct VoxModel {
    int sizeX = 0;
    int sizeY = 0;
    int sizeZ = 0;
    std::vector<VoxVoxel> voxels;

    friend bool operator==(const VoxModel&, const VoxModel&) = default;
};

using VoxPalette = std::array<VoxColor, 256>;

struct VoxFile {
    std::vector<VoxModel> models;
    // Stored as the format stores it: entry k is the colour of colour index k + 1; entry 255 is unused.
    VoxPalette palette = DefaultPalette();

    // The colour of a voxel's colour index (1..255); its channels are 0..255.
    const VoxColor& ColorOf(std::uint8_t colorIndex) const noexcept {
        return palette[static_cast<std::uint8_t>(colorIndex - 1)];
    }

    // The format's palette for files without a palette chunk, laid out like `palette`.
    static const VoxPalette& DefaultPalette() noexcept;

    friend bool operator==(const VoxFile&, const VoxFile&) = default;
};

} // namespace Engine
