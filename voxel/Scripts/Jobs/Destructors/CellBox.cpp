/*
 * Recovers a grid's lengths from its layer size and cell count, and turns a shape's float bounds
 * into a half-open cell range inside that grid.
 */
#include "voxel/Scripts/Jobs/Destructors/CellBox.hpp"

#include <algorithm>
#include <cmath>

namespace Krumbel {

Engine::Vector3Int CellBox::GridOf(Engine::Vector2Int indexLength, int length) noexcept {
    const int layer = indexLength.x * indexLength.y;
    if (indexLength.x <= 0 || indexLength.y <= 0 || length <= 0) return {};
    // 24 cells in layers of 4x3 give a depth of 24 / 12 = 2.
    return {indexLength.x, indexLength.y, length / layer};
}

CellBox CellBox::Clip(const Engine::Vector3& low, const Engine::Vector3& high, Engine::Vector3Int grid) noexcept {
    CellBox box{{0, 0, 0}, {std::max(grid.x, 0), std::max(grid.y, 0), std::max(grid.z, 0)}};
    double magnitude = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(low[axis]) || !std::isfinite(high[axis])) return box;
        magnitude = std::max({magnitude, std::fabs(double(low[axis])), std::fabs(double(high[axis]))});
    }
    // One cell, plus what single-precision rounding of the tests can move at this magnitude.
    const double margin = 1.0 + magnitude * 1e-5;
    for (int axis = 0; axis < 3; ++axis) {
        const double size = box.max[axis];
        // Clamped as doubles, so huge bounds fit an int when cast. On a long axis, bounds 2 to 5
        // have a margin of 1.00005 and give min 0 and max 8, visiting cells 0 to 7.
        const double from = std::clamp(std::floor(low[axis] - margin), 0.0, size);
        const double to = std::clamp(std::ceil(high[axis] + margin) + 1.0, 0.0, size);
        box.min[axis] = static_cast<int>(from);
        box.max[axis] = std::max(static_cast<int>(to), box.min[axis]);
    }
    return box;
}

} // namespace Krumbel
