/*
 * Walks the corner pairs and the packed cells in step: each pair gives a piece's size, and its
 * volume tells how many cells belong to it and where the next piece begins.
 */
#include "voxel/Scripts/Jobs/Fragmenter/FragmentBlocks.hpp"

#include <stdexcept>

namespace Krumbel {

std::vector<VoxelData> FragmentBlocks::Cut(const Engine::NativeList<Voxel>::View& cells,
                                           const Engine::NativeList<Engine::Vector3Int>::View& corners,
                                           const Engine::NativeArray<Engine::Vector4>& palette,
                                           std::vector<Engine::Vector3>& positions) {
    positions.clear();
    std::vector<VoxelData> fragments;
    // Two corners make a piece, so a pair (2,0,1), (4,3,2) has size (2,3,1), takes 6 cells and
    // moves the offset on by 6.
    const int count = corners.Length() / 2;
    fragments.reserve(static_cast<std::size_t>(count));
    positions.reserve(static_cast<std::size_t>(count));
    const Engine::NativeSlice<Voxel> all = cells.AsArray();
    int offset = 0;
    for (int k = 0; k < count; ++k) {
        const Engine::Vector3Int min = corners[2 * k];
        const Engine::Vector3Int size = corners[2 * k + 1] - min;
        const int volume = Volume(min, corners[2 * k + 1]);
        // Comparing with the cells left, not with offset + volume, keeps the test itself from
        // overflowing.
        if (volume < 0 || volume > all.Length() - offset)
            throw std::length_error("Fragment blocks hold fewer cells than their corners describe");
        fragments.emplace_back(all.Slice(offset, volume), palette, size);
        positions.emplace_back(static_cast<float>(min.x), static_cast<float>(min.y), static_cast<float>(min.z));
        offset += volume;
    }
    return fragments;
}

} // namespace Krumbel
