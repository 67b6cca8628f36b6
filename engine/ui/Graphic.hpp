#pragma once
// Graphic: the base of everything a canvas draws: a colour, and whether the pointer can hit it. It lives on an
// object with a RectTransform; without one it is neither laid out nor hit.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    ENGINE_FIELDS(Component, color, raycastTarget)

    RectTransform* rectTransform() const noexcept;
    // The nearest canvas over this graphic, or nullptr.
    Canvas* canvas() const;
};

} // namespace Engine
