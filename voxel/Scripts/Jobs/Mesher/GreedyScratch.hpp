#pragma once
// The working memory of greedy runs, lent to the job by its mesher: bit rows of the grid and the merged quads
// before they are written out. Kept between runs so remeshing faults in no pages, but never more than keptBytes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Krumbel {

class GreedyScratch {
public:
    // One merged rectangle of faces: its plane along the axis, its corner and extent in the plane, its colour.
    struct Quad {
        std::int32_t plane;
        std::int32_t i, j;
        std::int32_t w, h;
        std::uint8_t color;
        bool towardPlus;
    };

    // Enough for every grid up to about 64^3; a larger one borrows what it needs for the run only.
    static constexpr std::size_t keptBytes = std::size_t{2} << 20;

    std::vector<std::uint64_t> rows;
    std::vector<Quad> quads;

    std::size_t Bytes() const noexcept {
        return rows.capacity() * sizeof(std::uint64_t) + quads.capacity() * sizeof(Quad);
    }
    // Called after a run: gives the memory back when holding it would pass the bound.
    void Trim() noexcept {
        if (Bytes() <= keptBytes) return;
        rows = {};
        quads = {};
    }
};

} // namespace Krumbel
