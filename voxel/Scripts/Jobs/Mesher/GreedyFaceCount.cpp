#include "voxel/Scripts/Jobs/Mesher/GreedyFaceCount.hpp"

#include <algorithm>
#include <bit>

namespace Krumbel {

namespace {

using Word = std::uint64_t;

#if defined(__GNUC__)
#define KRUMBEL_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define KRUMBEL_ALWAYS_INLINE inline
#endif

KRUMBEL_ALWAYS_INLINE std::size_t Ones(const Word* bits, std::ptrdiff_t count) noexcept {
    std::size_t ones = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i)
        ones += static_cast<std::size_t>(std::popcount(bits[i]));
    return ones;
}

// Along x a face lies wherever a bit differs from the one before it in its row, the edges counting as empty.
KRUMBEL_ALWAYS_INLINE std::size_t FacesAlongRows(const Word* rows, std::ptrdiff_t count, int words) noexcept {
    std::size_t faces = 0;
    for (std::ptrdiff_t row = 0; row < count; ++row) {
        Word carry = 0;
        for (int w = 0; w < words; ++w) {
            const Word bits = rows[row * words + w];
            faces += static_cast<std::size_t>(std::popcount(bits ^ ((bits << 1) | carry)));
            carry = bits >> 63;
        }
        faces += carry;
    }
    return faces;
}

// Across rows a face lies wherever a word's bit differs from the same bit `distance` words before; the first and
// the last `distance` words face the empty outside.
KRUMBEL_ALWAYS_INLINE std::size_t FacesAcrossRows(const Word* rows, std::ptrdiff_t count,
                                                  std::ptrdiff_t distance) noexcept {
    std::size_t faces = Ones(rows, distance) + Ones(rows + count - distance, distance);
    for (std::ptrdiff_t i = distance; i < count; ++i)
        faces += static_cast<std::size_t>(std::popcount(rows[i] ^ rows[i - distance]));
    return faces;
}

KRUMBEL_ALWAYS_INLINE std::size_t CountFaces(const Word* rows, Engine::Vector3Int size, int words, bool alongX,
                                             bool alongY, bool alongZ) noexcept {
    const std::ptrdiff_t sliceWords = static_cast<std::ptrdiff_t>(size.y) * words;
    std::size_t faces = 0;
    if (alongX) faces += FacesAlongRows(rows, static_cast<std::ptrdiff_t>(size.y) * size.z, words);
    if (alongY)
        for (int z = 0; z < size.z; ++z)
            faces += FacesAcrossRows(rows + z * sliceWords, sliceWords, words);
    if (alongZ) faces += FacesAcrossRows(rows, sliceWords * size.z, sliceWords);
    return faces;
}

std::size_t CountFacesPortable(const Word* rows, Engine::Vector3Int size, int words, bool alongX, bool alongY,
                               bool alongZ) noexcept {
    return CountFaces(rows, size, words, alongX, alongY, alongZ);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The count is mostly popcounts: without the instruction each is a library call.
__attribute__((target("popcnt"))) std::size_t CountFacesPopcnt(const Word* rows, Engine::Vector3Int size, int words,
                                                               bool alongX, bool alongY, bool alongZ) noexcept {
    return CountFaces(rows, size, words, alongX, alongY, alongZ);
}
#endif

} // namespace

std::size_t GreedyFaceCount::Count(const std::uint64_t* rowsX, Engine::Vector3Int size, int words, int firstAxis,
                                   int lastAxis) noexcept {
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) return 0;
    const auto counts = [&](int d) { return std::max(firstAxis, 0) <= d && d < std::min(lastAxis, 3); };
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool popcnt = __builtin_cpu_supports("popcnt");
    if (popcnt) return CountFacesPopcnt(rowsX, size, words, counts(0), counts(1), counts(2));
#endif
    return CountFacesPortable(rowsX, size, words, counts(0), counts(1), counts(2));
}

} // namespace Krumbel
