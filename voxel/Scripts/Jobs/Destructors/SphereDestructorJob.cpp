/*
 * Takes the root of the squared radius to get the sphere's bounding box, so that only cells in the
 * clipped box are tested, and appends those that pass the inclusive squared-distance check.
 */
#include "voxel/Scripts/Jobs/Destructors/SphereDestructorJob.hpp"

#include "voxel/Scripts/Jobs/Destructors/CellBox.hpp"

#include <cmath>

namespace Krumbel {

void SphereDestructorJob::Execute() const {
    const Engine::Vector3Int grid = CellBox::GridOf(indexLength, length);
    const auto radius = static_cast<float>(std::sqrt(double(getRadiusSqr)));
    const Engine::Vector3 extent(radius, radius, radius);
    CellBox::Clip(targetPoint - extent, targetPoint + extent, grid)
        .ForEach(grid, [this](const Engine::Vector3& p, int i) {
            if (Contains(p)) outputIndex.Add(i);
        });
}

} // namespace Krumbel
