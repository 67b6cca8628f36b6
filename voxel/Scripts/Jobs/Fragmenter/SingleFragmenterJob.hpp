#pragma once
// Gathers every removed voxel that is still filled into one piece: the bounding box of those cells, written in
// grid order, with empty cells where no removed voxel lies.

#include "voxel/Scripts/Data/Voxel.hpp"

#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3Int.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeList.hpp"

namespace Krumbel {

struct SingleFragmenterJob {
    Engine::NativeList<int>::View removedVoxels;
    Engine::NativeArray<Voxel>::ReadOnly voxels;
    Engine::NativeList<Voxel>::View outputFragments;
    Engine::NativeList<Engine::Vector3Int>::View outputLengths;
    Engine::Vector2Int indexLength; // lx, ly

    void Execute() const;
};

} // namespace Krumbel
