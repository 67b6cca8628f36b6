#pragma once
// The working memory of greedy runs, lent to the job by its mesher: bit rows of filled flags along each axis and
// the face masks of one plane. Kept between runs so remeshing faults in no pages, but never more than keptBytes.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Krumbel {

class GreedyScratch {
public:
    // Enough for every grid up to about 150^3; a larger one borrows what it needs for the run only.
    static constexpr std::size_t keptBytes = std::size_t{2} << 20;

    // Quads of the last run: the next one sizes its lists for as many at once, so lists taken from spare mesh
    // buffers keep the size a mesh of these cells needs rather than doubling their way there.
    std::size_t lastQuads = 0;

    // Room for count words. They hold whatever they held: a run writes every word before it reads it, so a new
    // mesher clears nothing.
    std::uint64_t* Words(std::size_t count) {
        if (count > _capacity) {
            _words = std::make_unique_for_overwrite<std::uint64_t[]>(count);
            _capacity = count;
        }
        return _words.get();
    }

    std::size_t Bytes() const noexcept { return _capacity * sizeof(std::uint64_t); }
    // Called after a run: gives the memory back when holding it would pass the bound.
    void Trim() noexcept {
        if (Bytes() <= keptBytes) return;
        _words.reset();
        _capacity = 0;
    }

private:
    std::unique_ptr<std::uint64_t[]> _words;
    std::size_t _capacity = 0;
};

} // namespace Krumbel
