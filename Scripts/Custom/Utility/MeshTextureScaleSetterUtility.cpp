#include "Scripts/Custom/Utility/MeshTextureScaleSetterUtility.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Material.hpp"

#include <utility>

namespace Vantor {

MeshTextureScaleSetterUtility::MeshTextureScaleSetterUtility(Engine::MeshRenderer* meshRenderer,
                                                             std::string texturePropertyName)
    : _meshRenderer(meshRenderer), _texturePropertyName(std::move(texturePropertyName)) {}

Engine::Vector2 MeshTextureScaleSetterUtility::CurrentTextureScale() const {
    return _meshRenderer->material()->GetTextureScale(_texturePropertyName);
}

void MeshTextureScaleSetterUtility::SetTextureScale(const Engine::Vector2& value, Coord::Dimension2D dimension2D) {
    _textureScaleValue = value;
    // A missing material asset leaves the renderer without one: nothing to tile, and no reason to stop the game.
    if (!_meshRenderer->material()) {
        Engine::Log::Warning("'" + _meshRenderer->name() + "' has no material; its texture is not tiled.",
                             _meshRenderer.Get());
        return;
    }
    const Engine::Vector3 world = _meshRenderer->transform().lossyScale();
    const Engine::Vector2 current = CurrentTextureScale();
    float second = 0.f;
    switch (dimension2D) {
    case Coord::Dimension2D::XY:
        second = world.y;
        break;
    case Coord::Dimension2D::XZ:
        second = world.z;
        break;
    default:
        return;
    }
    const float x = value.x > 0.f ? value.x * world.x : current.x;
    const float y = value.y > 0.f ? value.y * second : current.y;
    _meshRenderer->material()->SetTextureScale(_texturePropertyName, {x, y});
}

} // namespace Vantor
