/*
 * Lists the cells whose minimum corner lies within a radius of a segment. Execute bounds the
 * capsule with a box, and WithinRadius then decides for each cell visited.
 */
#include "voxel/Scripts/Jobs/Destructors/LineDestructorJob.hpp"

#include "voxel/Scripts/Jobs/Destructors/CellBox.hpp"

#include <algorithm>
#include <cmath>

namespace Krumbel {

namespace {

// The segment's direction and squared length are the same for every cell, so the walk computes them once.
bool WithinRadius(const Engine::Vector3& p, const Engine::Vector3& start, const Engine::Vector3& d, float dd,
                  float radiusSqr) noexcept {
    // Position of the projection along the segment, 0 at the start and 1 at the end. From (0,0,0)
    // to (10,0,0), point (4,3,0) gives 40 / 100 = 0.4, so the closest point is (4,0,0) and the
    // squared distance is 9.
    float t = Engine::Vector3::Dot(p - start, d) / dd;
    // 0 / 0 for a segment of no length: the start itself is the closest point.
    t = std::isnan(t) ? 1.f : std::clamp(t, 0.f, 1.f);
    const Engine::Vector3 closest = start + d * t;
    const float dx = p.x - closest.x, dy = p.y - closest.y, dz = p.z - closest.z;
    return dx * dx + dy * dy + dz * dz <= radiusSqr;
}

} // namespace

bool LineDestructorJob::IsPointWithinRadius(const Engine::Vector3& p) const noexcept {
    const Engine::Vector3 d = endPoint - startPoint;
    return WithinRadius(p, startPoint, d, Engine::Vector3::Dot(d, d), radiusSqr);
}

void LineDestructorJob::Execute() const {
    const Engine::Vector3Int grid = CellBox::GridOf(indexLength, length);
    // The root is needed only for the bounds. An infinite radius makes them infinite, and Clip
    // then returns the whole grid.
    const auto radius = static_cast<float>(std::sqrt(double(radiusSqr)));
    const Engine::Vector3 extent(radius, radius, radius);
    // Sorted per axis, since the segment may run towards smaller coordinates.
    const Engine::Vector3 low(std::min(startPoint.x, endPoint.x), std::min(startPoint.y, endPoint.y),
                              std::min(startPoint.z, endPoint.z));
    const Engine::Vector3 high(std::max(startPoint.x, endPoint.x), std::max(startPoint.y, endPoint.y),
                               std::max(startPoint.z, endPoint.z));
    const Engine::Vector3 d = endPoint - startPoint;
    const float dd = Engine::Vector3::Dot(d, d);
    CellBox::Clip(low - extent, high + extent, grid).ForEach(grid, [&](const Engine::Vector3& p, int i) {
        if (WithinRadius(p, startPoint, d, dd, radiusSqr)) outputIndex.Add(i);
    });
}

} // namespace Krumbel
