#pragma once
// MeshTextureOffsetUpdaterUtility: scrolls a texture of a renderer's own material by a fixed step every frame, for as
// long as the renderer's object lives or until disposed.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/rx/Disposable.hpp"

#include <string>

namespace Vantor {

class MeshTextureOffsetUpdaterUtility {
public:
    MeshTextureOffsetUpdaterUtility(Engine::MeshRenderer* meshRenderer, std::string texturePropertyName);

    Engine::MeshRenderer* meshRenderer() const noexcept { return _meshRenderer.Get(); }
    const std::string& texturePropertyName() const noexcept { return _texturePropertyName; }

    // The step of the latest RegistUpdate.
    Engine::Vector2 textureOffsetValue{1.f, 1.f};

    // Scrolls from the material's current offset by the step each frame, replacing an earlier scroll of this
    // utility. The step is per frame, not per second, so the speed follows the frame rate. The null-reference error
    // without a renderer.
    void RegistUpdate(const Engine::Vector2& textureOffsetValue);
    // Stops the scroll; dropping the utility does not.
    void Dispose();

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::string _texturePropertyName;
    Engine::Disposable _observabler;
};

} // namespace Vantor
