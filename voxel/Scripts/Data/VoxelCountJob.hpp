#pragma once
// Counts the filled cells of a voxel grid into the single element of its output, for grids large enough that a
// job pays off.

#include "voxel/Scripts/Data/Voxel.hpp"

#include "engine/jobs/NativeArray.hpp"

namespace Krumbel {

struct VoxelCountJob {
    Engine::NativeArray<Voxel>::ReadOnly voxels;
    Engine::NativeArray<int>::View output;

    void Execute() const;

    // The plain count, shared with the small-grid path so both always agree.
    static int CountActive(Engine::NativeSlice<const Voxel> voxels) noexcept;
};

} // namespace Krumbel
