#pragma once
// MeshTextureScaleSetterUtility: sets the tiling of a texture of a renderer's own material in proportion to the
// object's world size, so the texture repeats at one density in world units whatever the object's scale.

#include "Scripts/Custom/Extension/Coord.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <string>

namespace Vantor {

class MeshTextureScaleSetterUtility {
public:
    MeshTextureScaleSetterUtility(Engine::MeshRenderer* meshRenderer, std::string texturePropertyName);

    Engine::MeshRenderer* meshRenderer() const noexcept { return _meshRenderer.Get(); }
    const std::string& texturePropertyName() const noexcept { return _texturePropertyName; }
    const Engine::Vector2& textureScaleValue() const noexcept { return _textureScaleValue; }

    // Tiling per world unit along x and along the plane's second axis (y for XY, z for XZ); a component at 0 or
    // below keeps the material's current tiling, and a dimension outside the two sets nothing. The null-reference
    // error without a renderer.
    void SetTextureScale(const Engine::Vector2& textureScaleValue, Coord::Dimension2D dimension2D);

private:
    Engine::Vector2 CurrentTextureScale() const;

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::string _texturePropertyName;
    Engine::Vector2 _textureScaleValue;
};

} // namespace Vantor
