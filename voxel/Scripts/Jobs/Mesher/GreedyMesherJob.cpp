#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"

#include "engine/render/MeshBufferPool.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KRUMBEL_GATHER_SSSE3 1
#endif

namespace Krumbel {

namespace {

// The grid is packed once into a plane of colours (a byte a cell) and rows of bits along x, 64 cells to a word:
// filled flags, and whether a cell has the colour of its neighbour along x, y and z. Faces are found a word at a
// time (a cell filled, its neighbour across the plane not), and runs of one colour are measured with bit counts,
// so the walk reads a colour once per quad.
using Word = std::uint64_t;
using Quad = GreedyScratch::Quad;
constexpr int wordBits = 64;

constexpr int WordsFor(int bits) noexcept {
    return (bits + wordBits - 1) / wordBits;
}

void PackCells(const Voxel* cells, int count, Word& filled, std::uint8_t* colors) noexcept {
    Word bits = 0;
    for (int k = 0; k < count; ++k) {
        bits |= static_cast<Word>(cells[k].active != 0) << k;
        colors[k] = cells[k].color;
    }
    filled = bits;
}

#if KRUMBEL_GATHER_SSSE3
// 64 cells from the 192 bytes behind `cells`: colour k is byte 3k, the filled flag byte 3k + 1, gathered 16 cells
// at a time from three 16-byte loads.
__attribute__((target("ssse3"))) Word PackCells64(const Voxel* cells, std::uint8_t* colors) noexcept {
    const auto* bytes = reinterpret_cast<const __m128i*>(cells);
    const __m128i filledA = _mm_setr_epi8(1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i filledB = _mm_setr_epi8(-1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1);
    const __m128i filledC = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14);
    const __m128i colorA = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i colorB = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1);
    const __m128i colorC = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13);
    Word bits = 0;
    for (int group = 0; group < 4; ++group) {
        const __m128i a = _mm_loadu_si128(bytes + 3 * group);
        const __m128i b = _mm_loadu_si128(bytes + 3 * group + 1);
        const __m128i c = _mm_loadu_si128(bytes + 3 * group + 2);
        const __m128i filled = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, filledA), _mm_shuffle_epi8(b, filledB)),
                                            _mm_shuffle_epi8(c, filledC));
        const __m128i color = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, colorA), _mm_shuffle_epi8(b, colorB)),
                                           _mm_shuffle_epi8(c, colorC));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(colors + 16 * group), color);
        const auto empty = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(filled, _mm_setzero_si128())));
        bits |= static_cast<Word>(~empty & 0xFFFFu) << (16 * group);
    }
    return bits;
}

// A short row may read into the next one as long as the grid goes on that far: the extra bits are cut and the
// extra colours are written over by the next row.
__attribute__((target("ssse3"))) void PackGridSsse3(const Voxel* cells, Engine::Vector3Int size, int words,
                                                    Word* filled, std::uint8_t* colors) noexcept {
    const std::ptrdiff_t total = static_cast<std::ptrdiff_t>(size.x) * size.y * size.z;
    for (int row = 0; row < size.y * size.z; ++row) {
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(row) * size.x;
        for (int w = 0; w < words; ++w) {
            const std::ptrdiff_t first = start + w * wordBits;
            const int count = std::min(wordBits, size.x - w * wordBits);
            Word& bits = filled[static_cast<std::ptrdiff_t>(row) * words + w];
            if (first + wordBits <= total) {
                bits = PackCells64(cells + first, colors + first);
                if (count < wordBits) bits &= (Word{1} << count) - 1;
            } else {
                PackCells(cells + first, count, bits, colors + first);
            }
        }
    }
}
#endif

// Filled rows along x, one per (y, z), each `words` long, and the colour of every cell.
void PackGrid(const Voxel* cells, Engine::Vector3Int size, int words, Word* filled, std::uint8_t* colors) noexcept {
#if KRUMBEL_GATHER_SSSE3
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return PackGridSsse3(cells, size, words, filled, colors);
#endif
    for (int row = 0; row < size.y * size.z; ++row)
        for (int w = 0; w < words; ++w) {
            const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(row) * size.x + w * wordBits;
            PackCells(cells + first, std::min(wordBits, size.x - w * wordBits),
                      filled[static_cast<std::ptrdiff_t>(row) * words + w], colors + first);
        }
}

// Bit k: the 64 colours from `a` and from `b` agree at k.
Word Equal64(const std::uint8_t* a, const std::uint8_t* b) noexcept {
#if defined(__SSE2__)
    Word bits = 0;
    for (int group = 0; group < 4; ++group) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16 * group));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * group));
        bits |= static_cast<Word>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)))) << (16 * group);
    }
    return bits;
#else
    Word bits = 0;
    for (int k = 0; k < wordBits; ++k)
        bits |= static_cast<Word>(a[k] == b[k]) << k;
    return bits;
#endif
}

// Rows along x of whether each cell's colour is that of the cell `offset` further on. Bits past a row's end or
// toward a neighbour outside the grid hold anything: the walk only asks about pairs of faces it has.
void SameColorRows(const std::uint8_t* colors, Engine::Vector3Int size, int words, std::ptrdiff_t offset,
                   Word* rows) noexcept {
    for (int row = 0; row < size.y * size.z; ++row)
        for (int w = 0; w < words; ++w) {
            const std::uint8_t* at = colors + static_cast<std::ptrdiff_t>(row) * size.x + w * wordBits;
            rows[static_cast<std::ptrdiff_t>(row) * words + w] = Equal64(at, at + offset);
        }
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

// Calls fn(word index, bit mask) for the words that bits [i, i + count) touch; rows of one word, the common case
// up to 64 cells, skip the word loop.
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

// Faces from bit i on that continue the run: the next cell along holds a face of this side and has the colour of
// the cell before it.
template <bool oneWord>
int RunFrom(const Word* side, const Word* same, int i, int words) noexcept {
    if (oneWord) return 1 + std::countr_one(((side[0] >> 1) & same[0]) >> i);
    int w = i / wordBits;
    int b = i % wordBits;
    int run = 1;
    for (; w < words; ++w, b = 0) {
        const Word next = w + 1 < words ? side[w + 1] << (wordBits - 1) : 0;
        const int more = std::countr_one((((side[w] >> 1) | next) & same[w]) >> b);
        run += more;
        if (more < wordBits - b) break;
    }
    return run;
}

// The merged quads in the scratch list, whose length is its room: growing by doubling keeps copies few, and
// storing through a pointer keeps the walk's inner loop free of calls.
class QuadList {
public:
    explicit QuadList(std::vector<Quad>& list) : _list(list) { Refresh(); }

    void Add(const Quad& quad) {
        if (_count == _room) Grow();
        _items[_count++] = quad;
    }
    std::size_t size() const noexcept { return _count; }
    const Quad* data() const noexcept { return _items; }

private:
    void Grow() {
        _list.resize(std::max<std::size_t>(1024, 2 * _list.size()));
        Refresh();
    }
    void Refresh() noexcept {
        _items = _list.data();
        _room = _list.size();
    }

    std::vector<Quad>& _list;
    Quad* _items = nullptr;
    std::size_t _count = 0;
    std::size_t _room = 0;
};

// One axis as the walk reads it, layer by layer along d: rows along u of filled flags and of colour agreement
// with the next cell along u and along v, every layer `size[v]` rows of `wordsU` words.
struct AxisRows {
    const Word* filled;
    const Word* sameU;
    const Word* sameV;
    int wordsU;
};

// Faces of plane p lie between layers p - 1 and p: toward +d on cells of layer p - 1, toward -d on layer p.
template <int d, bool oneWord>
void WalkAxis(const AxisRows& rows, Engine::Vector3Int size, const std::uint8_t* colors, Word* plus, Word* minus,
              QuadList& quads) {
    constexpr int u = (d + 1) % 3;
    constexpr int v = (d + 2) % 3;
    const std::ptrdiff_t stride[3] = {1, size.x, static_cast<std::ptrdiff_t>(size.x) * size.y};
    const int sv = size[v];
    const int wordsU = oneWord ? 1 : rows.wordsU;
    const std::ptrdiff_t sliceWords = static_cast<std::ptrdiff_t>(sv) * wordsU;

    for (int plane = 0; plane <= size[d]; ++plane) {
        const Word* below = plane > 0 ? rows.filled + (plane - 1) * sliceWords : nullptr;
        const Word* above = plane < size[d] ? rows.filled + plane * sliceWords : nullptr;
        Word any = 0;
        for (std::ptrdiff_t n = 0; n < sliceWords; ++n) {
            const Word b = below ? below[n] : 0;
            const Word a = above ? above[n] : 0;
            plus[n] = b & ~a;
            minus[n] = a & ~b;
            any |= b ^ a;
        }
        if (any == 0) continue;

        for (int j = 0; j < sv; ++j) {
            Word* plusRow = plus + j * wordsU;
            Word* minusRow = minus + j * wordsU;
            for (int wi = 0; wi < wordsU; ++wi) {
                while (const Word found = plusRow[wi] | minusRow[wi]) {
                    const int bit = std::countr_zero(found);
                    const int i = wi * wordBits + bit;
                    const bool towardPlus = (plusRow[wi] >> bit & 1) != 0;
                    const int layer = towardPlus ? plane - 1 : plane;
                    Word* side = towardPlus ? plus : minus;
                    const Word* sameU = rows.sameU + layer * sliceWords;
                    const Word* sameV = rows.sameV + layer * sliceWords;

                    const int w = RunFrom<oneWord>(side + j * wordsU, sameU + j * wordsU, i, wordsU);
                    int h = 1;
                    while (j + h < sv && AllSet<oneWord>(side + (j + h) * wordsU, i, w) &&
                           AllSet<oneWord>(sameV + (j + h - 1) * wordsU, i, w))
                        ++h;
                    for (int l = 0; l < h; ++l)
                        ClearRange<oneWord>(side + (j + l) * wordsU, i, w);
                    const std::uint8_t color = colors[layer * stride[d] + i * stride[u] + j * stride[v]];
                    quads.Add({plane, i, j, w, h, color, towardPlus});
                }
            }
        }
    }
}

template <int d>
void WalkAxis(const AxisRows& rows, Engine::Vector3Int size, const std::uint8_t* colors, Word* plus, Word* minus,
              QuadList& quads) {
    if (rows.wordsU == 1)
        WalkAxis<d, true>(rows, size, colors, plus, minus, quads);
    else
        WalkAxis<d, false>(rows, size, colors, plus, minus, quads);
}

// What writing the quads of one axis needs besides the quads.
struct Output {
    Engine::Vector3* vertices;
    Engine::Vector3* normals;
    Engine::Color* colors;
    std::uint32_t* triangles;
    const Engine::Color* colorOf;
    float scale;
    Engine::Vector3 min, max;
};

// Writes whole quads with one copy per stream: four corners bottom-left, bottom-right (+v), top-left (+u),
// top-right, each scaled as a whole; four normals; four colours; six indices. Faces toward +d belong to the cell
// below the plane and wind the other way round.
template <int d>
void WriteQuads(std::span<const Quad> quads, std::uint32_t firstVertex, Output& out) noexcept {
    constexpr int u = (d + 1) % 3;
    constexpr int v = (d + 2) % 3;
    float normalsOf[2][12] = {};
    for (int k = 0; k < 4; ++k) {
        normalsOf[0][3 * k + d] = -1.f;
        normalsOf[1][3 * k + d] = 1.f;
    }
    const float s = out.scale;
    float lo[3] = {out.min.x, out.min.y, out.min.z}, hi[3] = {out.max.x, out.max.y, out.max.z};
    std::uint32_t vi = firstVertex;
    auto* vertex = reinterpret_cast<float*>(out.vertices + vi);
    auto* normal = reinterpret_cast<float*>(out.normals + vi);
    auto* color = reinterpret_cast<float*>(out.colors + vi);
    std::uint32_t* index = out.triangles + vi / 4 * 6;
    for (const Quad& quad : quads) {
        const float at = (static_cast<float>(quad.plane) - 0.5f) * s;
        const float u0 = static_cast<float>(quad.i) - 0.5f, v0 = static_cast<float>(quad.j) - 0.5f;
        const float u1 = (u0 + static_cast<float>(quad.w)) * s, v1 = (v0 + static_cast<float>(quad.h)) * s;
        const float us[2] = {u0 * s, u1}, vs[2] = {v0 * s, v1};
        float corners[12];
        for (int k = 0; k < 4; ++k) {
            corners[3 * k + d] = at;
            corners[3 * k + u] = us[k >> 1];
            corners[3 * k + v] = vs[k & 1];
        }
        std::memcpy(vertex, corners, sizeof(corners));
        std::memcpy(normal, normalsOf[quad.towardPlus], sizeof(corners));
        float four[16];
        for (int k = 0; k < 4; ++k)
            std::memcpy(four + 4 * k, &out.colorOf[quad.color], sizeof(Engine::Color));
        std::memcpy(color, four, sizeof(four));
        const std::uint32_t f = quad.towardPlus ? 0 : 2;
        const std::uint32_t triangle[6] = {vi, vi + 3 - f, vi + 1 + f, vi + 3, vi + f, vi + 2 - f};
        std::memcpy(index, triangle, sizeof(triangle));
        // Every component of a corner is that of the first or the last corner.
        lo[d] = std::min(lo[d], at), hi[d] = std::max(hi[d], at);
        lo[u] = std::min(std::min(lo[u], us[0]), us[1]), hi[u] = std::max(std::max(hi[u], us[0]), us[1]);
        lo[v] = std::min(std::min(lo[v], vs[0]), vs[1]), hi[v] = std::max(std::max(hi[v], vs[0]), vs[1]);
        vi += 4, vertex += 12, normal += 12, color += 16, index += 6;
    }
    out.min = Engine::Vector3(lo[0], lo[1], lo[2]);
    out.max = Engine::Vector3(hi[0], hi[1], hi[2]);
}

} // namespace

void GreedyMesherJob::Execute() {
    if (!vertices || !triangles || !normals || !colors)
        throw std::invalid_argument("A greedy job needs all four output lists");
    vertIndex = 0;
    if (extent.Length() >= 2) extent[0] = extent[1] = Engine::Vector3();
    if (inputSize.x <= 0 || inputSize.y <= 0 || inputSize.z <= 0 || startD >= endD) {
        vertices->clear();
        triangles->clear();
        normals->clear();
        colors->clear();
        return;
    }

    GreedyScratch own;
    GreedyScratch& memory = scratch ? *scratch : own;
    const Engine::Vector3Int size = inputSize;
    const int words[3] = {WordsFor(size.x), WordsFor(size.y), WordsFor(size.z)};
    const int firstAxis = std::max(startD, 0);
    const int lastAxis = std::min(endD, 3);
    const auto meshes = [&](int d) { return firstAxis <= d && d < lastAxis; };

    // Colours with room for the comparisons to read one layer and one word past the grid; rows along x of
    // filled flags and colour agreement along x, y and z; the rows of the axis being walked along its own u, v;
    // the two face masks of one plane.
    const std::size_t cells = static_cast<std::size_t>(size.x) * size.y * size.z;
    const std::size_t colorWords = (cells + static_cast<std::size_t>(size.x) * size.y + 2 * wordBits) / 8;
    const std::size_t alongX = static_cast<std::size_t>(size.y) * size.z * words[0];
    std::size_t axisWords = 0, planeWords = 0;
    for (int d = 0; d < 3; ++d) {
        const std::size_t layers = static_cast<std::size_t>(size[d]) * size[(d + 2) % 3] * words[(d + 1) % 3];
        if (d < 2 && meshes(d)) axisWords = std::max(axisWords, 3 * layers);
        planeWords = std::max(planeWords, static_cast<std::size_t>(size[(d + 2) % 3]) * words[(d + 1) % 3]);
    }
    if (memory.rows.size() < colorWords + 4 * alongX + axisWords + 2 * planeWords)
        memory.rows.resize(colorWords + 4 * alongX + axisWords + 2 * planeWords);
    auto* colorPlane = reinterpret_cast<std::uint8_t*>(memory.rows.data());
    Word* filledX = memory.rows.data() + colorWords;
    Word* sameX = filledX + alongX;
    Word* sameY = sameX + alongX;
    Word* sameZ = sameY + alongX;
    Word* axis = sameZ + alongX;
    Word* plus = axis + axisWords;
    Word* minus = plus + planeWords;

    PackGrid(inputVoxels.data(), size, words[0], filledX, colorPlane);
    const std::ptrdiff_t layerCells = static_cast<std::ptrdiff_t>(size.x) * size.y;
    if (meshes(1) || meshes(2)) SameColorRows(colorPlane, size, words[0], 1, sameX);
    if (meshes(0) || meshes(2)) SameColorRows(colorPlane, size, words[0], size.x, sameY);
    if (meshes(0) || meshes(1)) SameColorRows(colorPlane, size, words[0], layerCells, sameZ);

    QuadList quads(memory.quads);
    std::size_t ends[3] = {};
    for (int d = firstAxis; d < lastAxis; ++d) {
        AxisRows rows{filledX, sameX, sameY, words[0]};
        if (d < 2) {
            // Layer c, row r of the axis takes bit c of row r's words along x: one transposition per layer of
            // the grid along the other axis.
            const int wordsU = words[(d + 1) % 3];
            const std::size_t part = static_cast<std::size_t>(size[d]) * size[(d + 2) % 3] * wordsU;
            const Word* sources[3] = {filledX, d == 0 ? sameY : sameZ, d == 0 ? sameZ : sameX};
            for (int k = 0; k < 3; ++k) {
                Word* target = axis + k * part;
                if (d == 0)
                    for (int z = 0; z < size.z; ++z)
                        TransposeBits(sources[k] + static_cast<std::ptrdiff_t>(z) * size.y * words[0], words[0], size.y,
                                      size.x, target + static_cast<std::ptrdiff_t>(z) * wordsU,
                                      static_cast<std::ptrdiff_t>(size.z) * wordsU);
                else
                    for (int y = 0; y < size.y; ++y)
                        TransposeBits(sources[k] + static_cast<std::ptrdiff_t>(y) * words[0],
                                      static_cast<std::ptrdiff_t>(size.y) * words[0], size.z, size.x,
                                      target + static_cast<std::ptrdiff_t>(y) * size.x * wordsU, wordsU);
            }
            rows = {axis, axis + part, axis + 2 * part, wordsU};
        }
        if (d == 0) WalkAxis<0>(rows, size, colorPlane, plus, minus, quads);
        if (d == 1) WalkAxis<1>(rows, size, colorPlane, plus, minus, quads);
        if (d == 2) WalkAxis<2>(rows, size, colorPlane, plus, minus, quads);
        ends[d] = quads.size();
    }

    // A quad takes 6 indices, the index list's limit comes first.
    if (quads.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 6)) {
        memory.Trim();
        throw std::length_error("A greedy mesh holds at most 2^31 - 1 indices");
    }
    // Colour indices the palette lacks map to the stand-in, so the writer looks colours up without a check.
    std::array<Engine::Color, 256> colorOf;
    const Engine::Color missing(missingColor.x, missingColor.y, missingColor.z, missingColor.w);
    colorOf.fill(missing);
    for (int c = 0; c < std::min(inputPalette.Length(), 256); ++c) {
        const Engine::Vector4& entry = inputPalette[c];
        colorOf[static_cast<std::size_t>(c)] = Engine::Color(entry.x, entry.y, entry.z, entry.w);
    }

    constexpr float largest = std::numeric_limits<float>::max();
    Engine::MeshBufferPool::Resize(*vertices, quads.size() * 4);
    Engine::MeshBufferPool::Resize(*normals, quads.size() * 4);
    Engine::MeshBufferPool::Resize(*colors, quads.size() * 4);
    Engine::MeshBufferPool::Resize(*triangles, quads.size() * 6);
    Output out{vertices->data(),
               normals->data(),
               colors->data(),
               triangles->data(),
               colorOf.data(),
               inputTargetSize,
               Engine::Vector3(largest, largest, largest),
               Engine::Vector3(-largest, -largest, -largest)};
    std::size_t begin = 0;
    for (int d = firstAxis; d < lastAxis; ++d) {
        const std::span<const Quad> part(quads.data() + begin, ends[d] - begin);
        const auto first = static_cast<std::uint32_t>(begin * 4);
        if (d == 0) WriteQuads<0>(part, first, out);
        if (d == 1) WriteQuads<1>(part, first, out);
        if (d == 2) WriteQuads<2>(part, first, out);
        begin = ends[d];
    }
    vertIndex = static_cast<int>(quads.size() * 4);
    if (extent.Length() >= 2 && quads.size() > 0) extent[0] = out.min, extent[1] = out.max;
    memory.Trim();
}

} // namespace Krumbel
