#pragma once
// The managed twin of VoxelData kept by the model cache: plain vectors that outlive any voxel object, from which
// each object gets its own native copy.

#include "voxel/Scripts/Data/Voxel.hpp"

#include "engine/core/Vector3Int.hpp"
#include "engine/core/Vector4.hpp"

#include <vector>

namespace Krumbel {

class CachedVoxelData {
public:
    std::vector<Voxel> voxels;
    std::vector<Engine::Vector4> palette; // RGBA, 0..1
    Engine::Vector3Int length;

    // Takes the vectors over as they are; nothing is copied.
    CachedVoxelData(std::vector<Voxel> voxels, std::vector<Engine::Vector4> palette, Engine::Vector3Int length) noexcept
        : voxels(std::move(voxels)), palette(std::move(palette)), length(length) {}

    // New vectors of the same cells with every mesher mark cleared, the same colours and the same length.
    CachedVoxelData GetCopy() const;
};

} // namespace Krumbel
