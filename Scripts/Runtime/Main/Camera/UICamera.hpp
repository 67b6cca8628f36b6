#pragma once
// UICamera: holds the camera that draws the interface over the game camera; one per level scene, looked up through
// its singleton base.

#include "Scripts/Custom/Core/SingletonComponent.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"

namespace Vantor::Main {

class UICamera : public SingletonComponent<UICamera> {
public:
    bool isKeepAcrossScenes() const override { return false; }
    Engine::Camera* GetCamera() const noexcept { return _camera.Get(); }

    ENGINE_FIELDS(Component, _camera)

private:
    Engine::Ref<Engine::Camera> _camera;
};

} // namespace Vantor::Main
