#pragma once
// Helpers over colours: the packed RGBA integer, its RRGGBB hexadecimal text, and colours parsed from HTML
// colour strings.

#include "engine/core/Color.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor::ColorExt {

// (R << 24) | (G << 16) | (B << 8) | A, each channel the component times 255 rounded half to even, unclamped.
std::int32_t ToInt(const Engine::Color& self) noexcept;
// ToInt without alpha as six upper-case hexadecimal digits.
std::string EncodeColor(const Engine::Color& self);
// A failed parse logs a warning and returns the colour the parser left.
Engine::Color ToColor(std::u16string_view self);

} // namespace Vantor::ColorExt
