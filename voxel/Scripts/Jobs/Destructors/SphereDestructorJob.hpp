#pragma once
// Lists the cells of a grid whose minimum corner lies within a sphere, in ascending index order. Runs on one
// worker; appends to the owner's list through its view.

#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/jobs/NativeList.hpp"

namespace Krumbel {

struct SphereDestructorJob {
    Engine::NativeList<int>::View outputIndex;
    Engine::Vector3 targetPoint;
    float getRadiusSqr = 0;
    Engine::Vector2Int indexLength; // lx, ly
    int length = 0;                 // cells in the grid

    bool Contains(const Engine::Vector3& p) const noexcept {
        const float dx = p.x - targetPoint.x, dy = p.y - targetPoint.y, dz = p.z - targetPoint.z;
        return dx * dx + dy * dy + dz * dz <= getRadiusSqr;
    }
    void Execute() const;
};

} // namespace Krumbel
