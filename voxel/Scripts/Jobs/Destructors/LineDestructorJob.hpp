#pragma once
// Lists the cells of a grid whose minimum corner lies within a radius of a segment (a capsule), in ascending index
// order. A segment of no length is a sphere around its start. Runs on one worker; appends through its view.

#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/jobs/NativeList.hpp"

namespace Krumbel {

struct LineDestructorJob {
    Engine::NativeList<int>::View outputIndex;
    Engine::Vector3 startPoint;
    Engine::Vector3 endPoint;
    float radiusSqr = 0;
    Engine::Vector2Int indexLength; // lx, ly
    int length = 0;                 // cells in the grid

    bool IsPointWithinRadius(const Engine::Vector3& p) const noexcept;
    void Execute() const;
};

} // namespace Krumbel
