#pragma once
// Sprite: a texture as images and sprite renderers draw it, with the border (left, bottom, right, top, in texture
// pixels) that a sliced image keeps unscaled. Sprites are named: "name" is "Sprites/name.json" (a Sprite asset) or
// "Sprites/name.png" (the whole image, no border) in the assets folder.

#include "engine/core/Asset.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/render/Texture2D.hpp"

#include <memory>
#include <string_view>

namespace Engine {

class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Vector4 border;              // x left, y bottom, z right, w top
    float pixelsPerUnit = 100.f; // texture pixels per canvas unit at the reference 100
    ENGINE_FIELDS(Asset, texture, border, pixelsPerUnit)

    // The named sprite, or nullptr with a warning when it is missing or its image cannot be read.
    static std::shared_ptr<Sprite> Find(std::string_view name);
};

} // namespace Engine
