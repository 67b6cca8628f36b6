#pragma once
// Colours as HTML-style text: parsing "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and a fixed set of colour
// names, and writing upper-case hexadecimal codes.

#include "engine/core/Color.hpp"

#include <string>
#include <string_view>

namespace Engine {

class ColorUtility final {
public:
    ColorUtility() = delete;

    // Hex forms need the leading '#'; names match without regard to case. On failure `color` becomes clear.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color) noexcept;
    // "RRGGBB" without '#', each component clamped and rounded to a byte.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

} // namespace Engine
