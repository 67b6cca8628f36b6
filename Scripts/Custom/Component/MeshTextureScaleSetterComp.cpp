/*
 * Builds a new utility for each SetTextureScale call, so the current renderer and property name
 * are used. The start step goes through the same method with the configured values, which other
 * callers replace with their own.
 */
#include "Scripts/Custom/Component/MeshTextureScaleSetterComp.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(MeshTextureScaleSetterComp);

void MeshTextureScaleSetterComp::OnComponentStarted() {
    if (_isAtStart) SetTextureScale(_textureScaleValue, _dimension2D);
}

void MeshTextureScaleSetterComp::SetTextureScale(const Engine::Vector2& textureScaleValue,
                                                 Coord::Dimension2D dimension2D) {
    _utility = std::make_unique<MeshTextureScaleSetterUtility>(_meshRenderer.Get(), _texturePropertyName);
    _utility->SetTextureScale(textureScaleValue, dimension2D);
}

} // namespace Vantor
