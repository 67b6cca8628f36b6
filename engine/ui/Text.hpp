#pragma once
// Text: a plain UI label: its string, font size and where it sits in its rectangle.

#include "engine/ui/Graphic.hpp"

#include <string>

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    ENGINE_FIELDS(Graphic, text, fontSize, alignment)
};

} // namespace Engine
