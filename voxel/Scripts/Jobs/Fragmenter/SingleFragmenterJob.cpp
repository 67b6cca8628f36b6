/*
 * Finds the bounding box of the active removed cells, then visits it with x fastest, then y, then
 * z, writing a voxel or an empty cell for each place.
 */
#include "voxel/Scripts/Jobs/Fragmenter/SingleFragmenterJob.hpp"

#include "voxel/Scripts/Jobs/Fragmenter/FragmentBlocks.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/RemovedVoxelList.hpp"

#include <algorithm>

namespace Krumbel {

void SingleFragmenterJob::Execute() const {
    outputFragments.Clear();
    outputLengths.Clear();
    // This also prunes removedVoxels itself, so the box below is built from active cells inside
    // the grid only.
    RemovedVoxelList remaining(removedVoxels, voxels);
    if (remaining.IsEmpty()) return;

    const int lx = indexLength.x, ly = indexLength.y;
    // With lx 4 and ly 3, cells 5 and 18 lie at (1,1,0) and (2,1,1). The exclusive end is (3,2,2),
    // so four cells are written: 5 filled, 6 and 17 empty, 18 filled.
    Engine::Vector3Int min = FragmentBlocks::To3D(removedVoxels[0], lx, ly), max = min;
    for (const int cell : removedVoxels) {
        const Engine::Vector3Int p = FragmentBlocks::To3D(cell, lx, ly);
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    const Engine::Vector3Int end = max + Engine::Vector3Int(1, 1, 1);
    outputLengths.Add(min);
    outputLengths.Add(end);

    outputFragments.Reserve(FragmentBlocks::Volume(min, end));
    for (int z = min.z; z < end.z; ++z)
        for (int y = min.y; y < end.y; ++y)
            for (int x = min.x; x < end.x; ++x) {
                const int cell = FragmentBlocks::To1D(x, y, z, lx, ly);
                outputFragments.Add(remaining.Remove(cell) ? voxels[cell] : Voxel::emptyVoxel);
            }
    // Each box cell removes one entry, so only repeats are left: hits 5, 5 leave a single 5.
    remaining.CopyRemainingTo(removedVoxels);
}

} // namespace Krumbel
