#pragma once
// MainCamera: the level's game camera: drives the orbit rig, turns it on request, and draws the interface camera
// (its child "UICamera") over itself.

#include "Scripts/Custom/Component/Camera/CameraAspectSetterComp.hpp"
#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"
#include "Scripts/Custom/Core/SingletonComponent.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"
#include "engine/rx/CompositeDisposable.hpp"
#include "engine/tween/Tween.hpp"

#include <memory>

namespace Vantor::Main {

class MainCamera : public SingletonComponent<MainCamera> {
public:
    static constexpr float SmoothTime = 0.5f;
    static constexpr float DefaultMaxMeshSizeWidth = 3.f;
    static constexpr float RotationSpeed = 1.5f;

    bool isKeepAcrossScenes() const override { return false; }
    bool isInactiveIfDuplicate() const override { return true; }

    // The camera of the child "UICamera", found on first use; null when there is none.
    Engine::Camera* uiCamera();
    CameraLookAtTargetComp* GetCameraLookAtTarget() const noexcept { return _cameraLookAtTarget.Get(); }
    Engine::Camera* GetCamera() const noexcept { return _camera.Get(); }
    float defaultDistance() const noexcept { return _defaultDistance; }

    // One step of the turn buttons, called once per frame while a button is held.
    void RotationRight() { Rotate(RotationSpeed); }
    void RotationLeft() { Rotate(-RotationSpeed); }

    ENGINE_FIELDS(Component, _cameraLookAtTarget, _camera, _cameraAspectSetter)

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

private:
    void Rotate(float degrees);

    Engine::Ref<CameraLookAtTargetComp> _cameraLookAtTarget;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<CameraAspectSetterComp> _cameraAspectSetter;
    float _defaultDistance = 0.f;
    Engine::Tween _twUpdateSetCamera;
    bool _isInitializeUpdateCLAT = false;
    std::unique_ptr<Engine::CompositeDisposable> _disposables;
};

} // namespace Vantor::Main
