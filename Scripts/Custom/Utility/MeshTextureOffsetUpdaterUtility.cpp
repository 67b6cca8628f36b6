#include "Scripts/Custom/Utility/MeshTextureOffsetUpdaterUtility.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Material.hpp"
#include "engine/rx/Observables.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace Vantor {

MeshTextureOffsetUpdaterUtility::MeshTextureOffsetUpdaterUtility(Engine::MeshRenderer* meshRenderer,
                                                                 std::string texturePropertyName)
    : _meshRenderer(meshRenderer), _texturePropertyName(std::move(texturePropertyName)) {}

void MeshTextureOffsetUpdaterUtility::RegistUpdate(const Engine::Vector2& step) {
    textureOffsetValue = step;
    Engine::MeshRenderer& renderer = *_meshRenderer;
    const std::shared_ptr<Engine::Material> material = renderer.material();
    // A missing material asset leaves the renderer without one: nothing to scroll, and no reason to stop the game.
    if (!material) {
        Engine::Log::Warning("'" + renderer.name() + "' has no material; its texture does not scroll.", &renderer);
        return;
    }
    Engine::Vector2 offset = material->GetTextureOffset(_texturePropertyName);
    _observabler.Dispose();
    // The tick holds the material and its running offset, not this utility, so the scroll may outlive the utility.
    _observabler = Engine::Observables::EveryUpdate()
                       .Subscribe([material, offset, step, name = _texturePropertyName](std::int64_t) mutable {
                           offset += step;
                           material->SetTextureOffset(name, offset);
                       })
                       .AddTo(renderer.sceneObject());
}

void MeshTextureOffsetUpdaterUtility::Dispose() {
    _observabler.Dispose();
}

} // namespace Vantor
