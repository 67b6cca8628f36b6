#pragma once
// Cuts every detached component of a labelling into a block of its own, in the order of each component's first
// cell: its bounding box in grid order, holding the component's cells and empty cells elsewhere.

#include "voxel/Scripts/Data/Voxel.hpp"
#include "voxel/Scripts/Interfaces/IVoxIsolation.hpp"

#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3Int.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeList.hpp"

namespace Krumbel {

struct IsolationProcessorJob {
    Engine::NativeArray<IsolationLabel>::ReadOnly isolationData;
    Engine::NativeArray<Voxel>::ReadOnly voxels;
    Engine::NativeList<Voxel>::View outputFragments;
    Engine::NativeList<Engine::Vector3Int>::View outputLengths;
    Engine::NativeList<int>::View checkedLabels;
    Engine::Vector2Int indexLength; // lx, ly

    // One scan finds the boxes and one scan fills them, whatever the number of components.
    void Execute() const;
};

} // namespace Krumbel
