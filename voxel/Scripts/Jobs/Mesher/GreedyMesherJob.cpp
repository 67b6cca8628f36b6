#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"

#include "voxel/Scripts/Jobs/Mesher/GreedyFaceCount.hpp"

#include "engine/render/MeshBufferPool.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

#define KRUMBEL_TARGET_GFNI __attribute__((target("avx512f,avx512bw,avx512dq,avx512vbmi,gfni")))

// The same from three 64-byte loads: one byte permute over the first two gathers cells 0 .. 42, one over the last
// two cells 43 .. 63, and a byte test turns them into the row.
KRUMBEL_TARGET_GFNI Word FilledBits64Wide(const Voxel* cells) noexcept {
    alignas(64) std::uint8_t low[64], high[64];
    for (int k = 0; k < 64; ++k) {
        low[k] = static_cast<std::uint8_t>(std::min(3 * k + 1, 127));
        high[k] = static_cast<std::uint8_t>(std::max(3 * k + 1 - 64, 0));
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(cells);
    const __m512i a = _mm512_loadu_si512(bytes);
    const __m512i b = _mm512_loadu_si512(bytes + 64);
    const __m512i c = _mm512_loadu_si512(bytes + 128);
    const __m512i first = _mm512_permutex2var_epi8(a, _mm512_load_si512(low), b);
    const __m512i second = _mm512_permutex2var_epi8(b, _mm512_load_si512(high), c);
    constexpr __mmask64 upper = ~((__mmask64{1} << 43) - 1);
    return (_mm512_test_epi8_mask(first, first) & ~upper) | (_mm512_test_epi8_mask(second, second) & upper);
}

// A short row may read into the next one as long as the grid goes on that far; the extra bits are cut.
template <Word (*filledBits64)(const Voxel*) noexcept>
[[gnu::always_inline]] inline void BuildRowsAlongX64(const Voxel* cells, Engine::Vector3Int size, int words,
                                                     Word* rows) noexcept {
    const std::ptrdiff_t total = static_cast<std::ptrdiff_t>(size.x) * size.y * size.z;
    constexpr std::ptrdiff_t prefetchCells = 640;
    for (int row = 0; row < size.y * size.z; ++row) {
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(row) * size.x;
        for (int w = 0; w < words; ++w) {
            const std::ptrdiff_t first = start + w * wordBits;
            const int count = std::min(wordBits, size.x - w * wordBits);
            Word bits;
            if (first + wordBits <= total) {
                // Read once and straight through: asking for the grid ahead keeps more of it in flight.
                _mm_prefetch(reinterpret_cast<const char*>(cells + first + prefetchCells), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(cells + first + prefetchCells) + 64, _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(cells + first + prefetchCells) + 128, _MM_HINT_T0);
                bits = filledBits64(cells + first);
                if (count < wordBits) bits &= (Word{1} << count) - 1;
            } else {
                bits = FilledBits(cells + first, count);
            }
            rows[row * words + w] = bits;
        }
    }
}

__attribute__((target("ssse3"))) void BuildRowsAlongXSsse3(const Voxel* cells, Engine::Vector3Int size, int words,
                                                           Word* rows) noexcept {
    BuildRowsAlongX64<FilledBits64>(cells, size, words, rows);
}

KRUMBEL_TARGET_GFNI void BuildRowsAlongXWide(const Voxel* cells, Engine::Vector3Int size, int words,
                                             Word* rows) noexcept {
    BuildRowsAlongX64<FilledBits64Wide>(cells, size, words, rows);
}

bool HasWideBytes() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("gfni");
}
#endif

// Rows of filled flags along x, one per (y, z), each `words` long.
void BuildRowsAlongX(const Voxel* cells, Engine::Vector3Int size, int words, Word* rows) noexcept {
#if KRUMBEL_GATHER_SSSE3
    static const bool wide = HasWideBytes();
    if (wide) return BuildRowsAlongXWide(cells, size, words, rows);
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

// One 64 x 64 block of TransposeBits: `rows` source rows (the rest read as zero) and `cols` destination rows.
using BlockTransposer = void (*)(const Word* src, std::ptrdiff_t srcStride, int rows, Word* dst,
                                 std::ptrdiff_t dstStride, int cols) noexcept;

void TransposeBlock(const Word* src, std::ptrdiff_t srcStride, int rows, Word* dst, std::ptrdiff_t dstStride,
                    int cols) noexcept {
    Word block[64];
    for (int k = 0; k < 64; ++k)
        block[k] = k < rows ? src[k * srcStride] : 0;
    Transpose64(block);
    for (int k = 0; k < cols; ++k)
        dst[k * dstStride] = block[k];
}

#if KRUMBEL_GATHER_SSSE3
// 128-bit lanes 0 and 2 (or 1 and 3) of a, then the same of b.
template <bool odd>
KRUMBEL_TARGET_GFNI inline __m512i PickLanes(__m512i a, __m512i b) noexcept {
    return _mm512_maskz_shuffle_i64x2(0xFF, a, b, odd ? 0xDD : 0x88);
}

// The same in a handful of instructions: each register's 8 x 8 blocks of bytes are transposed as bytes, the bits of
// every block with one affine step, then the blocks are moved to their transposed places as whole words. (Masked
// forms throughout, as the plain ones leave lanes undefined that the compiler then reports.)
KRUMBEL_TARGET_GFNI void TransposeBlockGfni(const Word* src, std::ptrdiff_t srcStride, int rows, Word* dst,
                                            std::ptrdiff_t dstStride, int cols) noexcept {
    // Byte 8c + 7 - l of a register takes byte 8l + c (rows reversed, as the affine step counts them from the top
    // byte); then, for the way back, byte 8c + l takes byte 8l + c.
    alignas(64) std::uint8_t toBlocks[64], fromBlocks[64];
    for (int l = 0; l < 8; ++l)
        for (int c = 0; c < 8; ++c) {
            toBlocks[8 * c + 7 - l] = static_cast<std::uint8_t>(8 * l + c);
            fromBlocks[8 * c + l] = static_cast<std::uint8_t>(8 * l + c);
        }
    constexpr __mmask64 allBytes = ~__mmask64{0};
    constexpr __mmask8 allWords = 0xFF;
    const __m512i into = _mm512_load_si512(toBlocks);
    const __m512i back = _mm512_load_si512(fromBlocks);
    const __m512i unit = _mm512_set1_epi64(0x8040201008040201ll);
    const __m512i steps = _mm512_mullo_epi64(_mm512_setr_epi64(0, 1, 2, 3, 4, 5, 6, 7), _mm512_set1_epi64(srcStride));
    // y[r] word c byte b: bits 8r .. 8r + 7 of destination row 8c + b.
    __m512i y[8];
    for (int r = 0; r < 8; ++r) {
        const int left = std::clamp(rows - 8 * r, 0, 8);
        const auto valid = static_cast<__mmask8>((1u << left) - 1);
        const Word* from = src + 8 * r * srcStride;
        const __m512i words =
            srcStride == 1 ? _mm512_maskz_loadu_epi64(valid, from)
                           : _mm512_mask_i64gather_epi64(_mm512_setzero_si512(), valid, steps, from, sizeof(Word));
        y[r] = _mm512_gf2p8affine_epi64_epi8(unit, _mm512_maskz_permutexvar_epi8(allBytes, into, words), 0);
    }
    // Words c of all eight registers gathered into register c: pairs, then 128-bit lanes, twice.
    __m512i lo[4], hi[4];
    for (int m = 0; m < 4; ++m) {
        lo[m] = _mm512_maskz_unpacklo_epi64(allWords, y[2 * m], y[2 * m + 1]);
        hi[m] = _mm512_maskz_unpackhi_epi64(allWords, y[2 * m], y[2 * m + 1]);
    }
    const __m512i x0 = PickLanes<false>(lo[0], lo[1]), x1 = PickLanes<true>(lo[0], lo[1]);
    const __m512i x2 = PickLanes<false>(lo[2], lo[3]), x3 = PickLanes<true>(lo[2], lo[3]);
    const __m512i w0 = PickLanes<false>(hi[0], hi[1]), w1 = PickLanes<true>(hi[0], hi[1]);
    const __m512i w2 = PickLanes<false>(hi[2], hi[3]), w3 = PickLanes<true>(hi[2], hi[3]);
    const __m512i z[8] = {PickLanes<false>(x0, x2), PickLanes<false>(w0, w2), PickLanes<false>(x1, x3),
                          PickLanes<false>(w1, w3), PickLanes<true>(x0, x2),  PickLanes<true>(w0, w2),
                          PickLanes<true>(x1, x3),  PickLanes<true>(w1, w3)};
    alignas(64) Word block[64];
    for (int c = 0; c < 8; ++c) {
        const __m512i out = _mm512_maskz_permutexvar_epi8(allBytes, back, z[c]);
        if (dstStride == 1) {
            const int left = std::clamp(cols - 8 * c, 0, 8);
            _mm512_mask_storeu_epi64(dst + 8 * c, static_cast<__mmask8>((1u << left) - 1), out);
        } else {
            _mm512_store_si512(block + 8 * c, out);
        }
    }
    if (dstStride != 1)
        for (int k = 0; k < cols; ++k)
            dst[k * dstStride] = block[k];
}
#endif

BlockTransposer PickTransposer() noexcept {
#if KRUMBEL_GATHER_SSSE3
    if (HasWideBytes()) return TransposeBlockGfni;
#endif
    return TransposeBlock;
}

// Bit c of source row r (rows `srcStride` words apart) becomes bit r of destination row c (`dstStride` apart).
void TransposeBits(const Word* src, std::ptrdiff_t srcStride, int rows, int cols, Word* dst,
                   std::ptrdiff_t dstStride) noexcept {
    // The wide form pays for itself where one side lies contiguous; with both sides strided, as in grids past 64
    // cells a side, it loses to the plain one.
    static const BlockTransposer wide = PickTransposer();
    const BlockTransposer transpose = srcStride == 1 || dstStride == 1 ? wide : TransposeBlock;
    for (int rb = 0; rb < WordsFor(rows); ++rb)
        for (int cb = 0; cb < WordsFor(cols); ++cb)
            transpose(src + rb * 64 * srcStride + cb, srcStride, std::min(64, rows - rb * 64),
                      dst + cb * 64 * dstStride + rb, dstStride, std::min(64, cols - cb * 64));
}

// Bits [i, i + count) of one word; i + count <= 64.
constexpr Word Span(int i, int count) noexcept {
    return (count >= wordBits ? ~Word{0} : (Word{1} << count) - 1) << i;
}

// Set bits from the first bit of word w on, across the row's later words.
[[gnu::always_inline]] inline int RunOnFrom(const Word* row, int w, int words) noexcept {
    int run = 0;
    for (; w < words; ++w) {
        const int more = std::countr_one(row[w]);
        run += more;
        if (more < wordBits) break;
    }
    return run;
}

// Row operations over bits [i, i + count); rows of one word, the common case up to 64 cells, skip the word loop.
// Calls fn(word index, bit mask) for the words that bits [i, i + count) touch.
template <bool oneWord, class Fn>
[[gnu::always_inline]] inline void ForRange(int i, int count, Fn&& fn) {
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
[[gnu::always_inline]] inline bool AllSet(const Word* row, int i, int count) noexcept {
    bool all = true;
    ForRange<oneWord>(i, count, [&](int w, Word bits) { all = all && (row[w] & bits) == bits; });
    return all;
}

template <bool oneWord>
[[gnu::always_inline]] inline void ClearRange(Word* row, int i, int count) noexcept {
    ForRange<oneWord>(i, count, [&](int w, Word bits) { row[w] &= ~bits; });
}

// The smallest and largest cell coordinates of quad corners along d, u and v (as the walk keeps them, in registers)
// or along x, y and z.
struct CellBox {
    int low[3] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    int high[3] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

    void Widen(int plane, int i0, int i1, int j0, int j1) noexcept {
        low[0] = std::min(low[0], plane), high[0] = std::max(high[0], plane);
        low[1] = std::min(low[1], i0), high[1] = std::max(high[1], i1);
        low[2] = std::min(low[2], j0), high[2] = std::max(high[2], j1);
    }
};

// Appends straight into the four lists' buffers. Room comes from the lengths the lists already have (a recycled
// mesh buffer keeps the length of its last mesh), so remeshing clears nothing; the lengths are cut to the quads
// written at the end. The smallest and largest cell coordinates of the corners give the extent without
// comparing floats per quad.
class QuadWriter {
public:
    // `most` bounds the quads the grid can give, so a small grid's lists are not sized for a whole chunk.
    QuadWriter(GreedyMesherJob& job, std::size_t expected, std::size_t most)
        : _job(job), _expected(expected), _most(most) {
        Refresh();
    }

    // Normals of the axis being walked: four unit steps (toward -d, then +d), set component by component, so the
    // other two stay +0.
    void StartAxis(int d) noexcept {
        for (int plus = 0; plus < 2; ++plus) {
            std::fill(std::begin(_normalPattern[plus]), std::end(_normalPattern[plus]), 0.f);
            for (int k = 0; k < 4; ++k)
                _normalPattern[plus][3 * k + d] = plus ? 1.f : -1.f;
        }
    }

    // Corners bottom-left, bottom-right (+v), top-left (+u), top-right, at `at` along d and at (us[k >> 1],
    // vs[k & 1]) for corner k. Each stream gets whole registers: nothing is staged in memory to be read back.
    template <int d, bool wide>
    [[gnu::always_inline]] void Add(float at, const float (&us)[2], const float (&vs)[2], bool towardPlus,
                                    const Engine::Color& color) {
        constexpr int u = (d + 1) % 3;
        if (_quads == _room) Grow();
#if KRUMBEL_GATHER_SSSE3
        if constexpr (wide) {
            AddWide<d>(at, us, vs, towardPlus, color);
            ++_quads;
            return;
        }
#endif
        const auto vi = static_cast<std::uint32_t>(_quads * 4);
        const std::uint32_t g = towardPlus ? 0 : 2;
        const auto component = [&](int k, int c) { return c == d ? at : c == u ? us[k >> 1] : vs[k & 1]; };
        auto* position = reinterpret_cast<float*>(_vertices + vi);
        auto* normal = reinterpret_cast<float*>(_normals + vi);
        auto* tint = reinterpret_cast<float*>(_colors + vi);
        std::uint32_t* index = _triangles + _quads * 6;
#if defined(__SSE2__)
        _mm_storeu_ps(position, _mm_setr_ps(component(0, 0), component(0, 1), component(0, 2), component(1, 0)));
        _mm_storeu_ps(position + 4, _mm_setr_ps(component(1, 1), component(1, 2), component(2, 0), component(2, 1)));
        _mm_storeu_ps(position + 8, _mm_setr_ps(component(2, 2), component(3, 0), component(3, 1), component(3, 2)));
        const float* pattern = _normalPattern[towardPlus];
        _mm_storeu_ps(normal, _mm_load_ps(pattern));
        _mm_storeu_ps(normal + 4, _mm_load_ps(pattern + 4));
        _mm_storeu_ps(normal + 8, _mm_load_ps(pattern + 8));
        const __m128 rgba = _mm_loadu_ps(&color.r);
        for (int k = 0; k < 4; ++k)
            _mm_storeu_ps(tint + 4 * k, rgba);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(index),
                         _mm_setr_epi32(static_cast<int>(vi), static_cast<int>(vi + 3 - g),
                                        static_cast<int>(vi + 1 + g), static_cast<int>(vi + 3)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(index + 4),
                         _mm_setr_epi32(static_cast<int>(vi + g), static_cast<int>(vi + 2 - g), 0, 0));
#else
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 3; ++c) {
                position[3 * k + c] = component(k, c);
                normal[3 * k + c] = c == d ? (towardPlus ? 1.f : -1.f) : 0.f;
            }
        for (int k = 0; k < 4; ++k) {
            tint[4 * k] = color.r, tint[4 * k + 1] = color.g, tint[4 * k + 2] = color.b, tint[4 * k + 3] = color.a;
        }
        const std::uint32_t triangle[6] = {vi, vi + 3 - g, vi + 1 + g, vi + 3, vi + g, vi + 2 - g};
        std::copy_n(triangle, 6, index);
#endif
        ++_quads;
    }

#if KRUMBEL_GATHER_SSSE3
    // The same quad in one store per list.
    template <int d>
    KRUMBEL_TARGET_GFNI void AddWide(float at, const float (&us)[2], const float (&vs)[2], bool towardPlus,
                                     const Engine::Color& color) noexcept {
        constexpr int u = (d + 1) % 3;
        // Component c of corner k picks lane 0 (at), 1 + (k >> 1) (us) or 3 (vs[0]) of the first source, lane 0
        // (vs[1]) of the second.
        alignas(64) static constexpr auto corners = [] {
            std::array<int, 16> lanes{};
            for (int k = 0; k < 4; ++k)
                for (int c = 0; c < 3; ++c)
                    lanes[3 * k + c] = c == d ? 0 : c == u ? 1 + (k >> 1) : (k & 1) ? 16 : 3;
            return lanes;
        }();
        alignas(32) static constexpr std::array<int, 8> windings[2] = {{0, 1, 3, 3, 2, 0}, {0, 3, 1, 3, 0, 2}};
        const auto vi = static_cast<int>(_quads * 4);
        const __m512 first = _mm512_zextps128_ps512(_mm_setr_ps(at, us[0], us[1], vs[0]));
        const __m512 second = _mm512_zextps128_ps512(_mm_set_ss(vs[1]));
        const __m512 positions = _mm512_permutex2var_ps(first, _mm512_load_si512(corners.data()), second);
        const __m512 normal = _mm512_load_ps(_normalPattern[towardPlus]);
        const __m256i index = _mm256_add_epi32(
            _mm256_load_si256(reinterpret_cast<const __m256i*>(windings[towardPlus].data())), _mm256_set1_epi32(vi));
        auto* position = reinterpret_cast<float*>(_vertices + vi);
        auto* facing = reinterpret_cast<float*>(_normals + vi);
        std::uint32_t* corner = _triangles + _quads * 6;
        _mm512_storeu_ps(reinterpret_cast<float*>(_colors + vi),
                         _mm512_maskz_broadcast_f32x4(0xFFFF, _mm_loadu_ps(&color.r)));
        // Whole registers run into the next quad's room, written over by that quad; masked stores, slow where
        // they miss the cache, are kept for the last quad the room has.
        if (_quads + 1 < _room) {
            _mm512_storeu_ps(position, positions);
            _mm512_storeu_ps(facing, normal);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(corner), index);
        } else {
            constexpr __mmask16 twelve = 0x0FFF;
            _mm512_mask_storeu_ps(position, twelve, positions);
            _mm512_mask_storeu_ps(facing, twelve, normal);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(corner), _mm256_castsi256_si128(index));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(corner + 4), _mm256_extracti128_si256(index, 1));
        }
    }
#endif

    // The cell coordinates the quads of one axis covered, from its walk.
    template <int d>
    void Cover(const CellBox& box) noexcept {
        if (box.low[0] > box.high[0]) return;
        for (int k = 0; k < 3; ++k) {
            const int c = (d + k) % 3;
            _covered.low[c] = std::min(_covered.low[c], box.low[k]);
            _covered.high[c] = std::max(_covered.high[c], box.high[k]);
        }
    }

    void Finish() {
        const std::size_t quads = _quads;
        Fit(*_job.vertices, quads * 4);
        Fit(*_job.normals, quads * 4);
        Fit(*_job.colors, quads * 4);
        Fit(*_job.triangles, quads * 6);
        _job.vertIndex = static_cast<int>(_quads * 4);
        if (_job.extent.Length() < 2 || _quads == 0) return;
        GreedyMesherJob::CornerExtent({_covered.low[0], _covered.low[1], _covered.low[2]},
                                      {_covered.high[0], _covered.high[1], _covered.high[2]}, _job.inputTargetSize,
                                      _job.extent[0], _job.extent[1]);
    }

private:
    // A quad takes 6 indices, the index list's limit comes first.
    static constexpr std::size_t maxQuads = std::numeric_limits<int>::max() / 6;

    // Room grows a chunk of quads at a time, so what a list value-initialises is written over while still in cache
    // and memory past the last quad is never touched. The buffer is taken once for the expected quads (a recycled
    // one when a spare fits) and grows past them by doubling only, so copies stay few.
    static constexpr std::size_t chunkQuads = 2048;
    static constexpr std::size_t slackFactor = 4;

    template <class T>
    static void Extend(std::vector<T>& list, std::size_t kept, std::size_t needed, std::size_t wanted,
                       std::size_t expected) {
        if (list.capacity() < needed) {
            std::vector<T> larger =
                Engine::MeshBufferPool::Acquire<T>(std::max({wanted, expected, 2 * list.capacity()}));
            const auto written = list.begin() + static_cast<std::ptrdiff_t>(kept);
            if (larger.size() < kept)
                larger.assign(list.begin(), written);
            else
                std::copy(list.begin(), written, larger.begin());
            Engine::MeshBufferPool::Release(std::move(list));
            list = std::move(larger);
        }
        // Up to what the buffer holds: room past it would move everything for a few quads.
        const std::size_t room = std::min(wanted, list.capacity());
        if (list.size() < room) list.resize(room);
    }

    // Cuts the list to its elements. A buffer far larger than them (room for every face of a first run, or a large
    // spare) goes back for a later mesh and the elements move to one that fits, so that a mesh holds at most
    // slackFactor times the memory it uses.
    template <class T>
    static void Fit(std::vector<T>& list, std::size_t count) {
        list.resize(count);
        if (list.capacity() / slackFactor <= count ||
            list.capacity() * sizeof(T) < Engine::MeshBufferPool::retainMinimumBytes)
            return;
        std::vector<T> fitted = Engine::MeshBufferPool::Acquire<T>(count);
        if (fitted.capacity() >= list.capacity()) return Engine::MeshBufferPool::Release(std::move(fitted));
        fitted.assign(list.begin(), list.end());
        Engine::MeshBufferPool::Release(std::move(list));
        list = std::move(fitted);
    }

    void Grow() {
        if (_quads >= maxQuads) throw std::length_error("A greedy mesh holds at most 2^31 - 1 indices");
        const std::size_t quads = _quads;
        const std::size_t wanted = std::min({quads + chunkQuads, std::max(_most, quads + 1), maxQuads});
        const std::size_t expected = std::min(_expected, maxQuads);
        Extend(*_job.vertices, quads * 4, quads * 4 + 4, wanted * 4, expected * 4);
        Extend(*_job.normals, quads * 4, quads * 4 + 4, wanted * 4, expected * 4);
        Extend(*_job.colors, quads * 4, quads * 4 + 4, wanted * 4, expected * 4);
        Extend(*_job.triangles, quads * 6, quads * 6 + 6, wanted * 6, expected * 6);
        Refresh();
    }

    void Refresh() noexcept {
        _vertices = _job.vertices->data();
        _normals = _job.normals->data();
        _colors = _job.colors->data();
        _triangles = _job.triangles->data();
        const std::size_t vertexRoom = std::min({_job.vertices->size(), _job.normals->size(), _job.colors->size()}) / 4;
        _room = std::min({vertexRoom, _job.triangles->size() / 6, maxQuads});
    }

    GreedyMesherJob& _job;
    alignas(64) float _normalPattern[2][16] = {};
    Engine::Vector3* _vertices = nullptr;
    Engine::Vector3* _normals = nullptr;
    Engine::Color* _colors = nullptr;
    std::uint32_t* _triangles = nullptr;
    std::size_t _expected;
    std::size_t _most;
    std::size_t _quads = 0;
    std::size_t _room = 0;
    // In x, y, z order.
    CellBox _covered;
};

// What the walk over one axis reads: the grid, its rows of filled flags along u slice by slice (and an empty slice
// for outside the grid), the two face masks of the current plane and the colour of every palette index.
struct AxisWalk {
    const Voxel* cells;
    Engine::Vector3Int size;
    const Word* rows;
    int wordsU;
    Word* plus;
    Word* minus;
    const Word* empty;
    const Engine::Color* colors;
    float scale;
};

// Fills the face masks of one plane, widens the box by its faces and gives the rows [first, last] that hold any;
// false when the plane has none. The quads of a plane cover its faces exactly, so their box is the faces' box,
// taken before the walk clears what it has covered.
template <bool oneWord>
[[gnu::always_inline]] inline bool FindFaces(const Word* __restrict below, const Word* __restrict above,
                                             Word* __restrict plus, Word* __restrict minus, int sv, int wordsU,
                                             int plane, CellBox& box, int& first, int& last) noexcept {
    const std::ptrdiff_t sliceWords = static_cast<std::ptrdiff_t>(sv) * wordsU;
    // Most planes of a solid grid have no faces: they are told by reading alone.
    Word any = 0;
    for (std::ptrdiff_t n = 0; n < sliceWords; ++n)
        any |= below[n] ^ above[n];
    if (any == 0) return false;
    for (std::ptrdiff_t n = 0; n < sliceWords; ++n) {
        plus[n] = below[n] & ~above[n];
        minus[n] = above[n] & ~below[n];
    }
    if constexpr (oneWord) {
        // One word a row: the faces' columns are those of all rows at once, and only the first and last rows
        // with faces are looked for.
        first = 0, last = sv - 1;
        while (below[first] == above[first])
            ++first;
        while (below[last] == above[last])
            --last;
        box.Widen(plane, std::countr_zero(any), wordBits - std::countl_zero(any), first, last + 1);
    } else {
        first = sv, last = -1;
        for (int j = 0; j < sv; ++j)
            for (int wi = 0; wi < wordsU; ++wi)
                if (const Word faces = plus[j * wordsU + wi] | minus[j * wordsU + wi]) {
                    box.Widen(plane, wi * wordBits + std::countr_zero(faces),
                              wi * wordBits + wordBits - std::countl_zero(faces), j, j + 1);
                    first = std::min(first, j);
                    last = j;
                }
    }
    return true;
}

// The axis is a template argument so every index into a vector and every stride is fixed at compile time.
template <int d, bool oneWord, bool wide>
[[gnu::always_inline]] inline void WalkAxis(const AxisWalk& walk, QuadWriter& writer) {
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
    writer.StartAxis(d);
    CellBox box;
    const float s = walk.scale;

    for (int plane = 0; plane <= walk.size[d]; ++plane) {
        // Outside the grid the slice is empty; without branches in them the loops vectorise.
        const Word* below = plane > 0 ? walk.rows + (plane - 1) * sliceWords : walk.empty;
        const Word* above = plane < walk.size[d] ? walk.rows + plane * sliceWords : walk.empty;
        int first, last;
        if (!FindFaces<oneWord>(below, above, plus, minus, sv, wordsU, plane, box, first, last)) continue;

        const float planeAt = static_cast<float>(plane) - 0.5f;
        for (int j = first; j <= last; ++j) {
            Word* plusRow = plus + j * wordsU;
            Word* minusRow = minus + j * wordsU;
            for (int wi = 0; wi < wordsU; ++wi) {
                // The row's word is worked on in registers: clearing it in memory would put a store and a load on
                // the path from each quad to the next.
                Word plusBits = plusRow[wi], minusBits = minusRow[wi];
                while (const Word found = plusBits | minusBits) {
                    const int bit = std::countr_zero(found);
                    const int i = wi * wordBits + bit;
                    // Plus and minus faces mix at random on rough grids: the side is picked by arithmetic, not by
                    // a branch that would be mispredicted half the time.
                    const int side = static_cast<int>(plusBits >> bit & 1);
                    const bool isPlus = side != 0;
                    const Word sideBits = minusBits ^ ((plusBits ^ minusBits) & (Word{0} - static_cast<Word>(side)));
                    Word* sideRows = minus + (plus - minus) * side;
                    const Voxel* row = walk.cells + (plane - side) * stride[d] + j * strideV;
                    const std::uint8_t color = row[i * strideU].color;

                    int run = std::countr_one(sideBits >> bit);
                    if (!oneWord && bit + run == wordBits) run += RunOnFrom(sideRows + j * wordsU, wi + 1, wordsU);
                    int w = 1;
                    while (w < run && row[(i + w) * strideU].color == color)
                        ++w;
                    const Word covered = oneWord ? Span(bit, w) : Span(bit, std::min(w, wordBits - bit));
                    plusBits &= ~covered;
                    minusBits &= ~covered;
                    // Words past this one are cleared in memory, where the walk reads them next.
                    if (!oneWord) ClearRange<oneWord>(sideRows + j * wordsU, i, w);
                    // Rows below are cleared as they join the quad, in the same pass that tests them.
                    int h = 1;
                    for (; j + h < sv; ++h) {
                        Word* const nextRow = sideRows + (j + h) * wordsU;
                        if (!AllSet<oneWord>(nextRow, i, w)) break;
                        const Voxel* next = row + h * strideV;
                        int k = 0;
                        while (k < w && next[(i + k) * strideU].color == color)
                            ++k;
                        if (k < w) break;
                        ClearRange<oneWord>(nextRow, i, w);
                    }

                    // Corner coordinates, each scaled as a whole. Faces toward +d belong to the cell below the plane
                    // and wind the other way round.
                    const float u0 = static_cast<float>(i) - 0.5f, v0 = static_cast<float>(j) - 0.5f;
                    const float us[2] = {u0 * s, (u0 + static_cast<float>(w)) * s};
                    const float vs[2] = {v0 * s, (v0 + static_cast<float>(h)) * s};
                    writer.Add<d, wide>(planeAt * s, us, vs, isPlus, walk.colors[color]);
                }
            }
        }
    }
    writer.Cover<d>(box);
}

// Each quad covers at least one face, and each slot between two cells (or a cell and the outside) across an axis
// holds at most one face, since a face is only where a filled cell meets an empty one.
std::size_t MostQuads(const Engine::Vector3Int& size, int firstAxis, int lastAxis) noexcept {
    std::size_t most = 0;
    for (int d = firstAxis; d < lastAxis; ++d)
        most += (static_cast<std::size_t>(size[d]) + 1) * static_cast<std::size_t>(size[(d + 1) % 3]) *
                static_cast<std::size_t>(size[(d + 2) % 3]);
    return most;
}

template <int d, bool wide>
[[gnu::always_inline]] inline void WalkAxis(const AxisWalk& walk, QuadWriter& writer) {
    if (walk.wordsU == 1)
        WalkAxis<d, true, wide>(walk, writer);
    else
        WalkAxis<d, false, wide>(walk, writer);
}

template <bool wide>
[[gnu::always_inline]] inline void WalkAnyAxis(int d, const AxisWalk& walk, QuadWriter& writer) {
    if (d == 0) WalkAxis<0, wide>(walk, writer);
    if (d == 1) WalkAxis<1, wide>(walk, writer);
    if (d == 2) WalkAxis<2, wide>(walk, writer);
}

using AxisWalker = void (*)(int d, const AxisWalk& walk, QuadWriter& writer);

void WalkAxisPortable(int d, const AxisWalk& walk, QuadWriter& writer) {
    WalkAnyAxis<false>(d, walk, writer);
}

#if KRUMBEL_GATHER_SSSE3
KRUMBEL_TARGET_GFNI void WalkAxisWide(int d, const AxisWalk& walk, QuadWriter& writer) {
    WalkAnyAxis<true>(d, walk, writer);
}
#endif

AxisWalker PickWalker() noexcept {
#if KRUMBEL_GATHER_SSSE3
    if (HasWideBytes()) return WalkAxisWide;
#endif
    return WalkAxisPortable;
}

} // namespace

void GreedyMesherJob::CornerExtent(Engine::Vector3Int low, Engine::Vector3Int high, float voxelSize,
                                   Engine::Vector3& lo, Engine::Vector3& hi) noexcept {
    for (int c = 0; c < 3; ++c) {
        const float a = (static_cast<float>(low[c]) - 0.5f) * voxelSize;
        const float b = (static_cast<float>(high[c]) - 0.5f) * voxelSize;
        lo[c] = std::min(a, b);
        hi[c] = std::max(a, b);
    }
}

void GreedyMesherJob::Execute() {
    if (!vertices || !triangles || !normals || !colors)
        throw std::invalid_argument("A greedy job needs all four output lists");
    vertIndex = 0;
    if (extent.Length() >= 2) extent[0] = extent[1] = Engine::Vector3();
    const auto clearLists = [this] {
        vertices->clear();
        triangles->clear();
        normals->clear();
        colors->clear();
    };
    if (inputSize.x <= 0 || inputSize.y <= 0 || inputSize.z <= 0 || startD >= endD) return clearLists();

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
    GreedyScratch own;
    GreedyScratch& memory = scratch ? *scratch : own;
    Word* rowsX = memory.Words(alongX + alongY + alongZ + 3 * planeWords);
    Word* rowsY = rowsX + alongX;
    Word* rowsZ = rowsY + alongY;
    Word* plus = rowsZ + alongZ;
    Word* minus = plus + planeWords;
    Word* empty = minus + planeWords;
    std::fill_n(empty, planeWords, Word{0});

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
    std::array<Engine::Color, 256> colorOf;
    colorOf.fill(Engine::Color(missingColor.x, missingColor.y, missingColor.z, missingColor.w));
    for (int c = 0; c < std::min(inputPalette.Length(), 256); ++c) {
        const Engine::Vector4& entry = inputPalette[c];
        colorOf[static_cast<std::size_t>(c)] = Engine::Color(entry.x, entry.y, entry.z, entry.w);
    }

    const AxisWalk walk{cells, size, nullptr, 0, plus, minus, empty, colorOf.data(), inputTargetSize};
    try {
        // A first run has no last mesh to go by: it takes room for every face, so it never grows and copies.
        const std::size_t expected = memory.lastQuads > 0
                                         ? memory.lastQuads
                                         : GreedyFaceCount::Count(rowsX, size, words[0], firstAxis, lastAxis);
        QuadWriter writer(*this, expected, MostQuads(size, firstAxis, lastAxis));
        static const AxisWalker walkAxis = PickWalker();
        for (int d = firstAxis; d < lastAxis; ++d) {
            AxisWalk axis = walk;
            axis.rows = d == 0 ? rowsY : d == 1 ? rowsZ : rowsX;
            axis.wordsU = words[(d + 1) % 3];
            walkAxis(d, axis, writer);
        }
        writer.Finish();
        memory.lastQuads = static_cast<std::size_t>(vertIndex / 4);
    } catch (...) {
        // Lists holding part of a mesh, or the last one, must not pass for this one.
        clearLists();
        memory.Trim();
        throw;
    }
    memory.Trim();
}

} // namespace Krumbel
