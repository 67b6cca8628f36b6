#pragma once
// MeshTextureOffsetUpdaterComp: the scene component around MeshTextureOffsetUpdaterUtility: scrolls its renderer's
// texture by a set step per frame, from the start step unless told otherwise.

#include "Scripts/Custom/Utility/MeshTextureOffsetUpdaterUtility.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <memory>
#include <string>

namespace Vantor {

class MeshTextureOffsetUpdaterComp : public Engine::Component {
public:
    Engine::MeshRenderer* GetMeshRenderer() const noexcept { return _meshRenderer.Get(); }
    const Engine::Vector2& GetTextureOffsetValue() const noexcept { return _textureOffsetValue; }

    // Starts a scroll with a new utility; a scroll started by an earlier call goes on.
    void RegistUpdate();
    // Stops the latest scroll; the null-reference error before any RegistUpdate.
    void Dispose();

protected:
    void OnComponentStarted() override;

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    bool _isAtStart = true;
    Engine::Vector2 _textureOffsetValue{0.25f, 0.25f};
    std::string _texturePropertyName = "_BaseMap";
    std::unique_ptr<MeshTextureOffsetUpdaterUtility> _utility;

    ENGINE_FIELDS(Engine::Component, _meshRenderer, _isAtStart, _textureOffsetValue, _texturePropertyName)
};

} // namespace Vantor
