/*
 * Leaves the scrolling to a utility built anew on each RegistUpdate, from the renderer and
 * property name held at that moment. Dispose stops the scroll but keeps the utility, so only a
 * missing first start throws.
 */
#include "Scripts/Custom/Component/MeshTextureOffsetUpdaterComp.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(MeshTextureOffsetUpdaterComp);

void MeshTextureOffsetUpdaterComp::OnComponentStarted() {
    if (_isAtStart) RegistUpdate();
}

void MeshTextureOffsetUpdaterComp::RegistUpdate() {
    _utility = std::make_unique<MeshTextureOffsetUpdaterUtility>(_meshRenderer.Get(), _texturePropertyName);
    _utility->RegistUpdate(_textureOffsetValue);
}

void MeshTextureOffsetUpdaterComp::Dispose() {
    if (!_utility) throw Engine::NullReferenceError("No texture scroll has been started.");
    _utility->Dispose();
}

} // namespace Vantor
