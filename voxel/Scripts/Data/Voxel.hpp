#pragma once
// One grid cell of a voxel object: palette index, filled flag and the face side the greedy mesher marks in its
// scratch masks. Three bytes, so grids stay dense and jobs walk them directly.

#include <cstdint>

namespace Krumbel {

struct Voxel {
    std::uint8_t color = 0;  // index into the owning data's palette
    std::uint8_t active = 0; // 0 = empty; writers store 1, readers treat any other value as filled
    std::uint8_t normal = 0; // 0 in stored data; 1 or 2 only in the mesher's masks

    constexpr Voxel() noexcept = default;
    constexpr Voxel(std::uint8_t color, std::uint8_t active) noexcept : color(color), active(active) {}

    static const Voxel emptyVoxel;

    constexpr Voxel CreateCopy() const noexcept { return Voxel(color, active); }

    // Filled flags compare as booleans, so faces of one colour and side merge whatever non-zero value marks them.
    constexpr bool Equals(const Voxel& other) const noexcept {
        return color == other.color && (active != 0) == (other.active != 0) && normal == other.normal;
    }
};

inline constexpr Voxel Voxel::emptyVoxel{};

static_assert(sizeof(Voxel) == 3, "grids and masks rely on three-byte cells");

} // namespace Krumbel
