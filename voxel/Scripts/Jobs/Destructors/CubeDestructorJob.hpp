#pragma once
// Lists the cells of a grid whose minimum corner lies within an axis-aligned box of a half extent, in ascending
// index order. Runs on one worker; appends to the owner's list through its view.

#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/jobs/NativeList.hpp"

#include <cmath>

namespace Krumbel {

struct CubeDestructorJob {
    Engine::NativeList<int>::View outputIndex;
    Engine::Vector3 targetPoint;
    float cubeHalfExtend = 0;
    Engine::Vector2Int indexLength; // lx, ly
    int length = 0;                 // cells in the grid

    bool Contains(const Engine::Vector3& p) const noexcept {
        return std::fabs(p.x - targetPoint.x) <= cubeHalfExtend && std::fabs(p.y - targetPoint.y) <= cubeHalfExtend &&
               std::fabs(p.z - targetPoint.z) <= cubeHalfExtend;
    }
    void Execute() const;
};

} // namespace Krumbel
