#pragma once
// The cells a shape test visits: the shape's bounds widened by a margin and clipped to the grid, walked in grid
// order. The margin absorbs float rounding, so the walk lists exactly what a test of every cell would.

#include "engine/core/Vector2Int.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector3Int.hpp"

namespace Krumbel {

struct CellBox {
    Engine::Vector3Int min; // inclusive
    Engine::Vector3Int max; // exclusive

    // The grid of a shape job: its first two lengths and its cell count.
    static Engine::Vector3Int GridOf(Engine::Vector2Int indexLength, int length) noexcept;
    // Cells whose minimum corner may lie within [low, high]; the whole grid when a bound is not a finite number.
    static CellBox Clip(const Engine::Vector3& low, const Engine::Vector3& high, Engine::Vector3Int grid) noexcept;

    // z outermost, x innermost: ascending cell indices, as a walk over every index would give them.
    template <class Visit>
    void ForEach(Engine::Vector3Int grid, Visit&& visit) const {
        for (int z = min.z; z < max.z; ++z)
            for (int y = min.y; y < max.y; ++y) {
                const int row = grid.x * (y + grid.y * z);
                for (int x = min.x; x < max.x; ++x)
                    visit(Engine::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)),
                          row + x);
            }
    }
};

} // namespace Krumbel
