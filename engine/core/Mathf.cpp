#include "engine/core/Mathf.hpp"

#include <array>

namespace Engine {
namespace {

// A fixed shuffle of 0..255, doubled so that corner lookups never wrap.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i)
        p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<std::uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i)
        doubled[i] = p[i & 255];
    return doubled;
}

constexpr auto kPermutation = MakePermutation();

float Fade(float t) noexcept {
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

// Eight gradient directions: the axes and the diagonals, scaled so the noise spans about [-1, 1].
float Gradient(std::uint8_t hash, float x, float y) noexcept {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return 1.41421356f * x;
    case 5:
        return -1.41421356f * x;
    case 6:
        return 1.41421356f * y;
    default:
        return -1.41421356f * y;
    }
}

// Lattice cell and the offset inside it. Wrapping the cell in the float domain keeps huge inputs defined.
void Cell(float v, int& cell, float& offset) noexcept {
    if (!std::isfinite(v)) v = 0.f;
    const double floored = std::floor(static_cast<double>(v));
    offset = static_cast<float>(static_cast<double>(v) - floored);
    cell = static_cast<int>(floored - 256.0 * std::floor(floored / 256.0)) & 255;
}

} // namespace

float Mathf::PerlinNoise(float x, float y) noexcept {
    int xi, yi;
    float xf, yf;
    Cell(x, xi, xf);
    Cell(y, yi, yf);
    const auto& p = kPermutation;
    const std::uint8_t aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    const float u = Fade(xf), v = Fade(yf);
    const float bottom = LerpUnclamped(Gradient(aa, xf, yf), Gradient(ba, xf - 1.f, yf), u);
    const float top = LerpUnclamped(Gradient(ab, xf, yf - 1.f), Gradient(bb, xf - 1.f, yf - 1.f), u);
    return Clamp01(0.5f + 0.5f * LerpUnclamped(bottom, top, v));
}

} // namespace Engine
