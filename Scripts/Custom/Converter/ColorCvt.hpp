#pragma once
// ColorCvt: packed integers to colours (channel bytes scaled by 1/255) and colours' integer values to hexadecimal
// text.

#include "engine/core/Color.hpp"

#include <cstdint>
#include <string>

namespace Vantor::ColorCvt {

// The low 24 bits as six upper-case hexadecimal digits; the top byte is ignored (-1 gives "FFFFFF").
std::string DecimalToHex(std::int32_t self);
// 0xAARRGGBB.
Engine::Color ToARGB(std::uint32_t val) noexcept;
// 0xRRGGBBAA.
Engine::Color ToRGBA(std::uint32_t val) noexcept;
// 0x..RRGGBB with alpha 1; the top byte is ignored.
Engine::Color ToRGB(std::uint32_t val) noexcept;
Engine::Color ToRGB(std::int32_t val) noexcept;

} // namespace Vantor::ColorCvt
