/*
 * Holds the settings for one tiling pass and the utility that carries it out.
 */
#pragma once
// MeshTextureScaleSetterComp: the scene component around MeshTextureScaleSetterUtility: sets its renderer's texture
// tiling from the object's world size, at the start step unless told otherwise.

#include "Scripts/Custom/Extension/Coord.hpp"
#include "Scripts/Custom/Utility/MeshTextureScaleSetterUtility.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <memory>
#include <string>

namespace Vantor {

class MeshTextureScaleSetterComp : public Engine::Component {
public:
    Engine::MeshRenderer* GetMeshRenderer() const noexcept { return _meshRenderer.Get(); }
    // The configured value, not the one last passed to SetTextureScale, which does not store its
    // arguments.
    const Engine::Vector2& GetTextureScaleValue() const noexcept { return _textureScaleValue; }

    void SetTextureScale(const Engine::Vector2& textureScaleValue, Coord::Dimension2D dimension2D);

protected:
    void OnComponentStarted() override;

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    // When false, the tiling stays untouched until someone calls SetTextureScale.
    bool _isAtStart = true;
    Engine::Vector2 _textureScaleValue{0.25f, 0.25f};
    std::string _texturePropertyName = "_BaseMap";
    // Read by the start step only; other callers name their own axis pair.
    Coord::Dimension2D _dimension2D = Coord::Dimension2D::XZ;
    // Empty until the first SetTextureScale; each call replaces and destroys the previous one. It
    // is left out of the field list because it is rebuilt from those fields.
    std::unique_ptr<MeshTextureScaleSetterUtility> _utility;

    ENGINE_FIELDS(Engine::Component, _meshRenderer, _isAtStart, _textureScaleValue, _texturePropertyName, _dimension2D)
};

} // namespace Vantor
