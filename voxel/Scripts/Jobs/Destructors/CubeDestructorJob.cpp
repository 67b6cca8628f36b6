/*
 * Walks the clipped box and appends each cell that passes the exact test, whose limits are
 * inclusive: centre 5 with half extent 2 accepts 3 to 7.
 */
#include "voxel/Scripts/Jobs/Destructors/CubeDestructorJob.hpp"

#include "voxel/Scripts/Jobs/Destructors/CellBox.hpp"

namespace Krumbel {

void CubeDestructorJob::Execute() const {
    const Engine::Vector3Int grid = CellBox::GridOf(indexLength, length);
    const Engine::Vector3 extent(cubeHalfExtend, cubeHalfExtend, cubeHalfExtend);
    CellBox::Clip(targetPoint - extent, targetPoint + extent, grid)
        .ForEach(grid, [this](const Engine::Vector3& p, int i) {
            if (Contains(p)) outputIndex.Add(i);
        });
}

} // namespace Krumbel
