#pragma once
// StyledTextUI: rich text drawn by a canvas; the colour (and so the alpha) is the graphic's. StyledText is the
// world-space counterpart.

#include "engine/ui/Graphic.hpp"

#include <string>

namespace Engine {

class StyledTextUI final : public Graphic {
public:
    std::string text;
    float fontSize = 36.f;
    ENGINE_FIELDS(Graphic, text, fontSize)

    float alpha() const noexcept { return color.a; }
    void alpha(float value) noexcept { color.a = value; }
};

} // namespace Engine
