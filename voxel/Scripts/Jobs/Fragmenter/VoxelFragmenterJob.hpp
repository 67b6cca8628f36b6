#pragma once
// Picks a random share of the removed voxels that are still filled and hands back their cell coordinates, each to
// become one small cube.

#include "voxel/Scripts/Data/Voxel.hpp"

#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3Int.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeList.hpp"

#include <cstdint>

namespace Krumbel {

struct VoxelFragmenterJob {
    Engine::NativeList<int>::View removedVoxels;
    Engine::NativeArray<Voxel>::ReadOnly voxels;
    Engine::NativeList<Engine::Vector3Int>::View outputVoxels;
    std::uint32_t seed = 0;
    float cover = 0.f;
    Engine::Vector2Int indexLength; // lx, ly

    // The job clamps cover into [0, 1] in its own record, hence not const.
    void Execute();

    // Cover in [0, 1] (not a number as 0) times the count, rounded to nearest with ties to even.
    static int CountFor(float cover, int remaining) noexcept;
    static float ClampCover(float cover) noexcept;
};

} // namespace Krumbel
