#include "Scripts/Custom/Converter/ColorCvt.hpp"

namespace Vantor::ColorCvt {

namespace {

// A single-precision multiply by this constant, not a division, so every channel matches the packed colours
// elsewhere in the toolkit to the last bit.
constexpr float ByteToUnit = 0.003921569f;

float Channel(std::uint32_t val, int shift) noexcept {
    return static_cast<float>((val >> shift) & 0xFFu) * ByteToUnit;
}

} // namespace

std::string DecimalToHex(std::int32_t self) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const std::uint32_t value = static_cast<std::uint32_t>(self) & 0xFFFFFFu;
    std::string text(6, '0');
    for (int index = 0; index < 6; ++index)
        text[5 - index] = digits[(value >> (4 * index)) & 0xFu];
    return text;
}

Engine::Color ToARGB(std::uint32_t val) noexcept {
    return {Channel(val, 16), Channel(val, 8), Channel(val, 0), Channel(val, 24)};
}

Engine::Color ToRGBA(std::uint32_t val) noexcept {
    return {Channel(val, 24), Channel(val, 16), Channel(val, 8), Channel(val, 0)};
}

Engine::Color ToRGB(std::uint32_t val) noexcept {
    return {Channel(val, 16), Channel(val, 8), Channel(val, 0), 1.f};
}

Engine::Color ToRGB(std::int32_t val) noexcept {
    return ToRGB(static_cast<std::uint32_t>(val));
}

} // namespace Vantor::ColorCvt
