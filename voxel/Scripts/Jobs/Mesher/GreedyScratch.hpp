#pragma once
// The working memory of greedy runs, lent to the job by its mesher: bit rows of filled flags along each axis and
// the face masks of one plane. Kept between runs so remeshing faults in no pages, but never more than keptBytes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Krumbel {

class GreedyScratch {
public:
    // Enough for every grid up to about 150^3; a larger one borrows what it needs for the run only.
    static constexpr std::size_t keptBytes = std::size_t{2} << 20;

    std::vector<std::uint64_t> rows;
    // Quads of the last run: the next one sizes its lists for as many at once, so lists taken from spare mesh
    // buffers keep the size a mesh of these cells needs rather than doubling their way there.
    std::size_t lastQuads = 0;

    std::size_t Bytes() const noexcept { return rows.capacity() * sizeof(std::uint64_t); }
    // Called after a run: gives the memory back when holding it would pass the bound.
    void Trim() noexcept {
        if (Bytes() <= keptBytes) return;
        std::vector<std::uint64_t>().swap(rows);
    }
};

} // namespace Krumbel
