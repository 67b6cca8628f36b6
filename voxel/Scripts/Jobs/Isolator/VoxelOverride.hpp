#pragma once
// Empties, in a voxel object's own grid, every cell that a labelling found detached from the anchoring face.
// Runs on the main thread, where the object owns its cells.

#include "voxel/Scripts/Data/Voxel.hpp"
#include "voxel/Scripts/Interfaces/IVoxIsolation.hpp"

#include "engine/jobs/NativeArray.hpp"

namespace Krumbel {

struct VoxelOverride {
    Engine::NativeArray<Voxel>::View voxels;
    Engine::NativeArray<IsolationLabel>::ReadOnly data;

    // std::invalid_argument when the labels do not cover the grid.
    void Execute() const;
};

} // namespace Krumbel
