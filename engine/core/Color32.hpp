#pragma once
// An RGBA colour in bytes, as textures, vertex colours and packed colour codes hold it.
// From a float colour each component is clamped to [0, 1], scaled by 255 and rounded half to even.

#include "engine/core/Color.hpp"
#include "engine/core/Mathf.hpp"

#include <cstdint>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() noexcept = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) noexcept
        : r(r), g(g), b(b), a(a) {}
    explicit Color32(const Color& c) noexcept : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

private:
    // NaN becomes 0, which the clamp alone would leave undefined.
    static std::uint8_t ToByte(float f) noexcept {
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(f) * 255.f));
    }
};

constexpr bool operator==(const Color32& x, const Color32& y) noexcept {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) noexcept {
    return !(x == y);
}

constexpr Color::Color(const Color32& c) noexcept : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

} // namespace Engine
