#pragma once
// The block layout that fragmenters and the isolation processor write: the cells of every piece back to back, and
// per piece its minimum corner and its maximum corner plus one. Cuts that output into voxel data of their own.

#include "voxel/Scripts/Data/Voxel.hpp"
#include "voxel/Scripts/Data/VoxelData.hpp"

#include "engine/core/Vector3.hpp"
#include "engine/core/Vector3Int.hpp"
#include "engine/jobs/NativeList.hpp"

#include <optional>
#include <vector>

namespace Krumbel {

class FragmentBlocks {
public:
    static constexpr int To1D(int x, int y, int z, int lx, int ly) noexcept { return x + lx * (y + ly * z); }
    static constexpr Engine::Vector3Int To3D(int index, int lx, int ly) noexcept {
        const int layer = lx * ly;
        return {index % lx, (index % layer) / lx, index / layer};
    }
    static constexpr int Volume(Engine::Vector3Int min, Engine::Vector3Int maxExclusive) noexcept {
        return (maxExclusive.x - min.x) * (maxExclusive.y - min.y) * (maxExclusive.z - min.z);
    }

    // One voxel data per piece (with its own copy of the palette) and its minimum corner as position; both empty
    // when the output holds no piece. Fails with std::length_error when the blocks and corners disagree.
    static std::vector<VoxelData> Cut(const Engine::NativeList<Voxel>::View& cells,
                                      const Engine::NativeList<Engine::Vector3Int>::View& corners,
                                      const Engine::NativeArray<Engine::Vector4>& palette,
                                      std::vector<Engine::Vector3>& positions);
    // The same, with the positions handed out beside the pieces as fragment creation does.
    static std::vector<VoxelData> Cut(const Engine::NativeList<Voxel>::View& cells,
                                      const Engine::NativeList<Engine::Vector3Int>::View& corners,
                                      const Engine::NativeArray<Engine::Vector4>& palette,
                                      std::optional<std::vector<Engine::Vector3>>& positions) {
        std::vector<Engine::Vector3> minima;
        std::vector<VoxelData> pieces = Cut(cells, corners, palette, minima);
        positions = std::move(minima);
        return pieces;
    }
};

} // namespace Krumbel
