#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(MainCamera);

void MainCamera::OnComponentCreated() {
    SingletonComponent::OnComponentCreated();
    if (CameraLookAtTargetComp* rig = _cameraLookAtTarget.Get()) _defaultDistance = rig->distance();
}

void MainCamera::OnComponentStarted() {
    // The scene must give both cameras; the interface is drawn right after the game.
    Engine::Camera& game = *_camera;
    game.depth = 10.f;
    uiCamera();
    _uiCamera->depth = game.depth + 1.f;
}

void MainCamera::OnComponentDestroyed() {
    if (_disposables) {
        _disposables->Dispose();
        _disposables.reset();
    }
}

Engine::Camera* MainCamera::uiCamera() {
    if (!_uiCamera) {
        if (Engine::Transform* child = transform().Find("UICamera"))
            _uiCamera = Engine::Ref<Engine::Camera>(child->sceneObject().GetComponent<Engine::Camera>());
    }
    return _uiCamera.Get();
}

void MainCamera::Rotate(float degrees) {
    CameraLookAtTargetComp& rig = *_cameraLookAtTarget;
    rig.azimuthalAngle(rig.azimuthalAngle() + degrees);
    rig.UpdateCameraFromTargetPosition();
    rig.MovePosition();
}

} // namespace Vantor::Main
