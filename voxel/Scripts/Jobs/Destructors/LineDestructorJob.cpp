#include "voxel/Scripts/Jobs/Destructors/LineDestructorJob.hpp"

#include "voxel/Scripts/Jobs/Destructors/CellBox.hpp"

#include <algorithm>
#include <cmath>

namespace Krumbel {

bool LineDestructorJob::IsPointWithinRadius(const Engine::Vector3& p) const noexcept {
    const Engine::Vector3 d = endPoint - startPoint;
    float t = Engine::Vector3::Dot(p - startPoint, d) / Engine::Vector3::Dot(d, d);
    // 0 / 0 for a segment of no length: the start itself is the closest point.
    t = std::isnan(t) ? 1.f : std::clamp(t, 0.f, 1.f);
    const Engine::Vector3 closest = startPoint + d * t;
    const float dx = p.x - closest.x, dy = p.y - closest.y, dz = p.z - closest.z;
    return dx * dx + dy * dy + dz * dz <= radiusSqr;
}

void LineDestructorJob::Execute() const {
    const Engine::Vector3Int grid = CellBox::GridOf(indexLength, length);
    const auto radius = static_cast<float>(std::sqrt(double(radiusSqr)));
    const Engine::Vector3 extent(radius, radius, radius);
    const Engine::Vector3 low(std::min(startPoint.x, endPoint.x), std::min(startPoint.y, endPoint.y),
                              std::min(startPoint.z, endPoint.z));
    const Engine::Vector3 high(std::max(startPoint.x, endPoint.x), std::max(startPoint.y, endPoint.y),
                               std::max(startPoint.z, endPoint.z));
    CellBox::Clip(low - extent, high + extent, grid).ForEach(grid, [this](const Engine::Vector3& p, int i) {
        if (IsPointWithinRadius(p)) outputIndex.Add(i);
    });
}

} // namespace Krumbel
