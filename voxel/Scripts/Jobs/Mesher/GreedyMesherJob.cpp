#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KRUMBEL_GATHER_SSSE3 1
#endif

namespace Krumbel {

namespace {

// The grid is walked as rows of filled flags, 64 cells to a word, so faces are found a word at a time: a face lies
// where a cell is filled and its neighbour across the plane is not. Colours are read from the grid only for faces.
using Word = std::uint64_t;
constexpr int wordBits = 64;

constexpr int WordsFor(int bits) noexcept {
    return (bits + wordBits - 1) / wordBits;
}

Word FilledBits(const Voxel* cells, int count) noexcept {
    Word bits = 0;
    for (int k = 0; k < count; ++k)
        bits |= static_cast<Word>(cells[k].active != 0) << k;
    return bits;
}

void BuildRowsAlongXScalar(const Voxel* cells, Engine::Vector3Int size, int words, Word* rows) noexcept {
    for (int row = 0; row < size.y * size.z; ++row)
        for (int w = 0; w < words; ++w)
            rows[row * words + w] = FilledBits(cells + static_cast<std::ptrdiff_t>(row) * size.x + w * wordBits,
                                               std::min(wordBits, size.x - w * wordBits));
}

#if KRUMBEL_GATHER_SSSE3
// Filled flags of 64 cells, reading all 192 bytes behind `cells`: the filled byte of cell k is byte 3k + 1, gathered
// 16 cells at a time from three 16-byte loads.
__attribute__((target("ssse3"))) Word FilledBits64(const Voxel* cells) noexcept {
    const auto* bytes = reinterpret_cast<const __m128i*>(cells);
    const __m128i first = _mm_setr_epi8(1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i second = _mm_setr_epi8(-1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1);
    const __m128i third = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14);
    Word bits = 0;
    for (int group = 0; group < 4; ++group) {
        const __m128i a = _mm_shuffle_epi8(_mm_loadu_si128(bytes + 3 * group), first);
        const __m128i b = _mm_shuffle_epi8(_mm_loadu_si128(bytes + 3 * group + 1), second);
        const __m128i c = _mm_shuffle_epi8(_mm_loadu_si128(bytes + 3 * group + 2), third);
        const __m128i filled = _mm_or_si128(_mm_or_si128(a, b), c);
        const auto empty = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(filled, _mm_setzero_si128())));
        bits |= static_cast<Word>(~empty & 0xFFFFu) << (16 * group);
    }
    return bits;
}

// A short row may read into the next one as long as the grid goes on that far; the extra bits are cut.
__attribute__((target("ssse3"))) void BuildRowsAlongXSsse3(const Voxel* cells, Engine::Vector3Int size, int words,
                                                           Word* rows) noexcept {
    const std::ptrdiff_t total = static_cast<std::ptrdiff_t>(size.x) * size.y * size.z;
    for (int row = 0; row < size.y * size.z; ++row) {
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(row) * size.x;
        for (int w = 0; w < words; ++w) {
            const std::ptrdiff_t first = start + w * wordBits;
            const int count = std::min(wordBits, size.x - w * wordBits);
            Word bits;
            if (first + wordBits <= total) {
                bits = FilledBits64(cells + first);
                if (count < wordBits) bits &= (Word{1} << count) - 1;
            } else {
                bits = FilledBits(cells + first, count);
            }
            rows[row * words + w] = bits;
        }
    }
}
#endif

// Rows of filled flags along x, one per (y, z), each `words` long.
void BuildRowsAlongX(const Voxel* cells, Engine::Vector3Int size, int words, Word* rows) noexcept {
#if KRUMBEL_GATHER_SSSE3
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return BuildRowsAlongXSsse3(cells, size, words, rows);
#endif
    BuildRowsAlongXScalar(cells, size, words, rows);
}

#if defined(__SSE2__)
// One swap stage of the transposition, two rows at a time.
template <int j>
void SwapStage(Word* a, Word mask) noexcept {
    const __m128i m = _mm_set1_epi64x(static_cast<long long>(mask));
    for (int k = 0; k < 64; k += 2 * j)
        for (int l = k; l < k + j; l += 2) {
            auto* lo = reinterpret_cast<__m128i*>(a + l);
            auto* hi = reinterpret_cast<__m128i*>(a + l + j);
            const __m128i x = _mm_loadu_si128(lo);
            const __m128i y = _mm_loadu_si128(hi);
            const __m128i t = _mm_and_si128(_mm_xor_si128(_mm_srli_epi64(x, j), y), m);
            _mm_storeu_si128(lo, _mm_xor_si128(x, _mm_slli_epi64(t, j)));
            _mm_storeu_si128(hi, _mm_xor_si128(y, t));
        }
}
#endif

// In place: bit c of word r moves to bit r of word c. Each stage swaps the off-diagonal quarters of blocks half the
// size of the stage before.
void Transpose64(Word a[64]) noexcept {
    int j = 32;
    Word m = 0x00000000FFFFFFFFull;
#if defined(__SSE2__)
    SwapStage<32>(a, 0x00000000FFFFFFFFull);
    SwapStage<16>(a, 0x0000FFFF0000FFFFull);
    SwapStage<8>(a, 0x00FF00FF00FF00FFull);
    SwapStage<4>(a, 0x0F0F0F0F0F0F0F0Full);
    SwapStage<2>(a, 0x3333333333333333ull);
    j = 1;
    m = 0x5555555555555555ull;
#endif
    for (; j != 0; j >>= 1, m ^= m << j) {
        for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
            const Word t = ((a[k] >> j) ^ a[k | j]) & m;
            a[k] ^= t << j;
            a[k | j] ^= t;
        }
    }
}

// Bit c of source row r (rows `srcStride` words apart) becomes bit r of destination row c (`dstStride` apart).
void TransposeBits(const Word* src, std::ptrdiff_t srcStride, int rows, int cols, Word* dst,
                   std::ptrdiff_t dstStride) noexcept {
    Word block[64];
    for (int rb = 0; rb < WordsFor(rows); ++rb) {
        for (int cb = 0; cb < WordsFor(cols); ++cb) {
            for (int k = 0; k < 64; ++k) {
                const int r = rb * 64 + k;
                block[k] = r < rows ? src[r * srcStride + cb] : 0;
            }
            Transpose64(block);
            const int count = std::min(64, cols - cb * 64);
            for (int k = 0; k < count; ++k)
                dst[(cb * 64 + k) * dstStride + rb] = block[k];
        }
    }
}

// Bits [i, i + count) of one word; i + count <= 64.
constexpr Word Span(int i, int count) noexcept {
    return (count >= wordBits ? ~Word{0} : (Word{1} << count) - 1) << i;
}

// Row operations over bits [i, i + count); rows of one word, the common case up to 64 cells, skip the word loop.
template <bool oneWord>
int RunFrom(const Word* row, int i, int words) noexcept {
    int w = i / wordBits;
    const int b = i % wordBits;
    int run = std::countr_one(row[w] >> b);
    if (oneWord || run < wordBits - b) return run;
    for (++w; w < words; ++w) {
        const int more = std::countr_one(row[w]);
        run += more;
        if (more < wordBits) break;
    }
    return run;
}

// Calls fn(word index, bit mask) for the words that bits [i, i + count) touch.
template <bool oneWord, class Fn>
void ForRange(int i, int count, Fn&& fn) {
    if (oneWord) return fn(0, Span(i, count));
    while (count > 0) {
        const int b = i % wordBits;
        const int take = std::min(count, wordBits - b);
        fn(i / wordBits, Span(b, take));
        i += take;
        count -= take;
    }
}

template <bool oneWord>
bool AllSet(const Word* row, int i, int count) noexcept {
    bool all = true;
    ForRange<oneWord>(i, count, [&](int w, Word bits) { all = all && (row[w] & bits) == bits; });
    return all;
}

template <bool oneWord>
void ClearRange(Word* row, int i, int count) noexcept {
    ForRange<oneWord>(i, count, [&](int w, Word bits) { row[w] &= ~bits; });
}

// Per-thread scratch, grown to the largest grid meshed on that thread and kept, so remeshing allocates nothing.
std::vector<Word>& Scratch(std::size_t words) {
    thread_local std::vector<Word> scratch;
    if (scratch.size() < words) scratch.resize(words);
    return scratch;
}

// Appends straight into the four lists' buffers, growing them by doubling; the lengths are set once at the end.
class QuadWriter {
public:
    explicit QuadWriter(GreedyMesherJob& job) : _job(job) { Refresh(); }

    void Add(const Engine::Vector3 (&corners)[4], int f, const Engine::Vector3& normal, const Engine::Vector4& color) {
        if (_quads == _capacity) Grow();
        const int vi = _quads * 4;
        int* index = _triangles + _quads * 6;
        index[0] = vi;
        index[1] = vi + 2 - f;
        index[2] = vi + 2 + f;
        index[3] = vi + 3;
        index[4] = vi + 1 + f;
        index[5] = vi + 1 - f;
        for (int k = 0; k < 4; ++k) {
            _vertices[vi + k] = corners[k];
            _normals[vi + k] = normal;
            _colors[vi + k] = color;
        }
        ++_quads;
    }

    void Finish() const {
        SetLengths();
        _job.vertIndex = _quads * 4;
    }

private:
    // A quad takes 6 indices, the index list's limit comes first.
    static constexpr int maxQuads = std::numeric_limits<int>::max() / 6;

    void SetLengths() const {
        _job.vertices.Resize(_quads * 4, Engine::NativeArrayOptions::UninitializedMemory);
        _job.normals.Resize(_quads * 4, Engine::NativeArrayOptions::UninitializedMemory);
        _job.colors.Resize(_quads * 4, Engine::NativeArrayOptions::UninitializedMemory);
        _job.triangles.Resize(_quads * 6, Engine::NativeArrayOptions::UninitializedMemory);
    }

    void Grow() {
        if (_quads >= maxQuads) throw std::length_error("A greedy mesh holds at most 2^31 - 1 indices");
        // Growing keeps only the list's length, so the quads written so far are counted in first.
        SetLengths();
        const int quads = static_cast<int>(std::min<long long>(std::max(256LL, 2LL * _quads), maxQuads));
        _job.vertices.Reserve(quads * 4);
        _job.normals.Reserve(quads * 4);
        _job.colors.Reserve(quads * 4);
        _job.triangles.Reserve(quads * 6);
        Refresh();
    }

    void Refresh() noexcept {
        _vertices = _job.vertices.data();
        _normals = _job.normals.data();
        _colors = _job.colors.data();
        _triangles = _job.triangles.data();
        const int vertexRoom = std::min({_job.vertices.Capacity(), _job.normals.Capacity(), _job.colors.Capacity()});
        _capacity = std::min(vertexRoom / 4, _job.triangles.Capacity() / 6);
    }

    GreedyMesherJob& _job;
    Engine::Vector3* _vertices = nullptr;
    Engine::Vector3* _normals = nullptr;
    Engine::Vector4* _colors = nullptr;
    int* _triangles = nullptr;
    int _quads = 0;
    int _capacity = 0;
};

// What the walk over one axis reads: the grid, its rows of filled flags along u slice by slice, the two face masks
// of the current plane and the colour of every palette index.
struct AxisWalk {
    const Voxel* cells;
    Engine::Vector3Int size;
    const Word* rows;
    int wordsU;
    Word* plus;
    Word* minus;
    const Engine::Vector4* colors;
    float scale;
};

// The axis is a template argument so every index into a vector and every stride is fixed at compile time.
template <int d, bool oneWord>
void WalkAxis(const AxisWalk& walk, QuadWriter& writer) {
    constexpr int u = (d + 1) % 3;
    constexpr int v = (d + 2) % 3;
    const int stride[3] = {1, walk.size.x, walk.size.x * walk.size.y};
    const int strideU = stride[u];
    const int strideV = stride[v];
    const int sv = walk.size[v];
    const int wordsU = oneWord ? 1 : walk.wordsU;
    const std::ptrdiff_t sliceWords = static_cast<std::ptrdiff_t>(sv) * wordsU;
    Word* const plus = walk.plus;
    Word* const minus = walk.minus;
    Engine::Vector3 toward;
    toward[d] = 1.f;
    const Engine::Vector3 plusNormal = toward * 1.f;
    const Engine::Vector3 minusNormal = toward * -1.f;
    const float s = walk.scale;

    for (int plane = 0; plane <= walk.size[d]; ++plane) {
        const Word* below = plane > 0 ? walk.rows + (plane - 1) * sliceWords : nullptr;
        const Word* above = plane < walk.size[d] ? walk.rows + plane * sliceWords : nullptr;
        Word any = 0;
        for (std::ptrdiff_t n = 0; n < sliceWords; ++n) {
            const Word b = below ? below[n] : 0;
            const Word a = above ? above[n] : 0;
            plus[n] = b & ~a;
            minus[n] = a & ~b;
            any |= b ^ a;
        }
        if (any == 0) continue;

        const float planeAt = static_cast<float>(plane) - 0.5f;
        for (int j = 0; j < sv; ++j) {
            Word* plusRow = plus + j * wordsU;
            Word* minusRow = minus + j * wordsU;
            for (int wi = 0; wi < wordsU; ++wi) {
                while (const Word found = plusRow[wi] | minusRow[wi]) {
                    const int bit = std::countr_zero(found);
                    const int i = wi * wordBits + bit;
                    const bool isPlus = (plusRow[wi] >> bit & 1) != 0;
                    Word* sideRows = isPlus ? plus : minus;
                    const Voxel* row = walk.cells + (isPlus ? plane - 1 : plane) * stride[d] + j * strideV;
                    const std::uint8_t color = row[i * strideU].color;

                    const int run = RunFrom<oneWord>(sideRows + j * wordsU, i, wordsU);
                    int w = 1;
                    while (w < run && row[(i + w) * strideU].color == color)
                        ++w;
                    int h = 1;
                    for (; j + h < sv; ++h) {
                        if (!AllSet<oneWord>(sideRows + (j + h) * wordsU, i, w)) break;
                        const Voxel* next = row + h * strideV;
                        int k = 0;
                        while (k < w && next[(i + k) * strideU].color == color)
                            ++k;
                        if (k < w) break;
                    }
                    for (int l = 0; l < h; ++l)
                        ClearRange<oneWord>(sideRows + (j + l) * wordsU, i, w);

                    // Corners bottom-left, bottom-right (+v), top-left (+u), top-right, each scaled as a whole.
                    const float u0 = static_cast<float>(i) - 0.5f, v0 = static_cast<float>(j) - 0.5f;
                    const float u1 = u0 + static_cast<float>(w), v1 = v0 + static_cast<float>(h);
                    Engine::Vector3 corners[4];
                    for (Engine::Vector3& corner : corners)
                        corner[d] = planeAt * s;
                    corners[0][u] = u0 * s, corners[0][v] = v0 * s;
                    corners[1][u] = u0 * s, corners[1][v] = v1 * s;
                    corners[2][u] = u1 * s, corners[2][v] = v0 * s;
                    corners[3][u] = u1 * s, corners[3][v] = v1 * s;
                    // Faces toward +d belong to the cell below the plane and wind the other way round.
                    writer.Add(corners, isPlus ? -1 : 1, isPlus ? plusNormal : minusNormal, walk.colors[color]);
                }
            }
        }
    }
}

template <int d>
void WalkAxis(const AxisWalk& walk, QuadWriter& writer) {
    if (walk.wordsU == 1)
        WalkAxis<d, true>(walk, writer);
    else
        WalkAxis<d, false>(walk, writer);
}

} // namespace

int GreedyMesherJob::GetMaskLength(Engine::Vector3Int length) noexcept {
    const int largest = std::max({length.x, length.y, length.z});
    return largest * largest;
}

void GreedyMesherJob::Execute() {
    vertIndex = 0;
    vertices.Clear();
    triangles.Clear();
    normals.Clear();
    colors.Clear();
    if (inputSize.x <= 0 || inputSize.y <= 0 || inputSize.z <= 0 || startD >= endD) return;

    const Engine::Vector3Int size = inputSize;
    const int words[3] = {WordsFor(size.x), WordsFor(size.y), WordsFor(size.z)};
    // Rows along x for every (y, z); along y for every (x, z) and along z for every (x, y) when those axes are meshed.
    const std::size_t alongX = static_cast<std::size_t>(size.y) * size.z * words[0];
    const int firstAxis = std::max(startD, 0);
    const int lastAxis = std::min(endD, 3);
    const auto meshes = [&](int d) { return firstAxis <= d && d < lastAxis; };
    const std::size_t alongY = meshes(0) ? static_cast<std::size_t>(size.x) * size.z * words[1] : 0;
    const std::size_t alongZ = meshes(1) ? static_cast<std::size_t>(size.x) * size.y * words[2] : 0;
    std::size_t planeWords = 0;
    for (int d = 0; d < 3; ++d)
        planeWords = std::max(planeWords, static_cast<std::size_t>(size[(d + 2) % 3]) * words[(d + 1) % 3]);
    std::vector<Word>& scratch = Scratch(alongX + alongY + alongZ + 2 * planeWords);
    Word* rowsX = scratch.data();
    Word* rowsY = rowsX + alongX;
    Word* rowsZ = rowsY + alongY;
    Word* plus = rowsZ + alongZ;
    Word* minus = plus + planeWords;

    const Voxel* cells = inputVoxels.data();
    BuildRowsAlongX(cells, size, words[0], rowsX);
    if (alongY > 0)
        for (int z = 0; z < size.z; ++z)
            TransposeBits(rowsX + static_cast<std::ptrdiff_t>(z) * size.y * words[0], words[0], size.y, size.x,
                          rowsY + static_cast<std::ptrdiff_t>(z) * words[1],
                          static_cast<std::ptrdiff_t>(size.z) * words[1]);
    if (alongZ > 0)
        for (int y = 0; y < size.y; ++y)
            TransposeBits(rowsX + static_cast<std::ptrdiff_t>(y) * words[0],
                          static_cast<std::ptrdiff_t>(size.y) * words[0], size.z, size.x,
                          rowsZ + static_cast<std::ptrdiff_t>(y) * size.x * words[2], words[2]);

    // Colour indices the palette lacks map to the stand-in, so the walk looks colours up without a check.
    std::array<Engine::Vector4, 256> colorOf;
    colorOf.fill(missingColor);
    std::copy_n(inputPalette.data(), std::min(inputPalette.Length(), 256), colorOf.begin());

    QuadWriter writer(*this);
    const AxisWalk walk{cells, size, nullptr, 0, plus, minus, colorOf.data(), inputTargetSize};
    for (int d = firstAxis; d < lastAxis; ++d) {
        AxisWalk axis = walk;
        axis.rows = d == 0 ? rowsY : d == 1 ? rowsZ : rowsX;
        axis.wordsU = words[(d + 1) % 3];
        if (d == 0) WalkAxis<0>(axis, writer);
        if (d == 1) WalkAxis<1>(axis, writer);
        if (d == 2) WalkAxis<2>(axis, writer);
    }
    writer.Finish();
}

} // namespace Krumbel
