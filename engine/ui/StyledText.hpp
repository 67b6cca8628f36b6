#pragma once
// StyledText: rich text placed in the world (floating labels over scene objects), drawn by the renderer rather than
// a canvas; StyledTextUI is its canvas counterpart.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

#include <string>

namespace Engine {

class StyledText final : public Component {
public:
    std::string text;
    Color color = Color::white;
    float fontSize = 36.f;
    ENGINE_FIELDS(Component, text, color, fontSize)

    float alpha() const noexcept { return color.a; }
    void alpha(float value) noexcept { color.a = value; }
};

} // namespace Engine
