/*
 * Copies the voxels one by one through CreateCopy into a new vector, then passes palette and
 * length along.
 */
#include "voxel/Scripts/Data/CachedVoxelData.hpp"

namespace Krumbel {

CachedVoxelData CachedVoxelData::GetCopy() const {
    std::vector<Voxel> copy(voxels.size());
    for (std::size_t i = 0; i < voxels.size(); ++i)
        copy[i] = voxels[i].CreateCopy();
    return CachedVoxelData(std::move(copy), palette, length);
}

} // namespace Krumbel
