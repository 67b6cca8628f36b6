#pragma once
// Counts the visible faces of a grid from its rows of filled flags: every greedy quad covers at least one face and
// no face lies under two quads, so the count bounds the quads of a mesh before the grid is walked.

#include "engine/core/Vector3Int.hpp"

#include <cstddef>
#include <cstdint>

namespace Krumbel {

class GreedyFaceCount {
public:
    // rowsX holds one row per (y, z), row y + z * size.y, each `words` 64-bit words with bit k of word w set for a
    // filled cell at x = 64 * w + k and no bit set past size.x. A face lies where a filled cell meets an empty one
    // or the edge of the grid; only faces facing along the axes [firstAxis, lastAxis) count.
    static std::size_t Count(const std::uint64_t* rowsX, Engine::Vector3Int size, int words, int firstAxis,
                             int lastAxis) noexcept;
};

} // namespace Krumbel
