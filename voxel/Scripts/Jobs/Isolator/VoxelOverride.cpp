/*
 * Overwrites in place each cell labelled 2 or above and keeps the rest; a length mismatch throws
 * before any cell changes.
 */
#include "voxel/Scripts/Jobs/Isolator/VoxelOverride.hpp"

#include <stdexcept>

namespace Krumbel {

void VoxelOverride::Execute() const {
    if (voxels.Length() != data.Length()) throw std::invalid_argument("One label per cell is needed to empty cells");
    Voxel* cells = voxels.data();
    const IsolationLabel* labels = data.data();
    for (int i = 0; i < voxels.Length(); ++i)
        if (labels[i] >= 2) cells[i] = Voxel::emptyVoxel;
}

} // namespace Krumbel
