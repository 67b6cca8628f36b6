#pragma once
// SpriteRenderer: draws a named sprite (see Sprite) as a tinted, sized quad in its transform's xy plane that can be
// mirrored on either axis; without a sprite, or with one that cannot be read, the quad is plain colour.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"

#include <string>

namespace Engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color(1, 1, 1, 1);
    Vector2 size = Vector2(1, 1);
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    ENGINE_FIELDS(Component, sprite, color, size, flipX, flipY, sortingOrder)
};

} // namespace Engine
