/*
 * Counts a cell as filled for any non-zero flag and writes the total to the output's first
 * element.
 */
#include "voxel/Scripts/Data/VoxelCountJob.hpp"

namespace Krumbel {

void VoxelCountJob::Execute() const {
    output[0] = CountActive(voxels);
}

int VoxelCountJob::CountActive(Engine::NativeSlice<const Voxel> voxels) noexcept {
    int count = 0;
    for (const Voxel& voxel : voxels)
        count += voxel.active != 0;
    return count;
}

} // namespace Krumbel
