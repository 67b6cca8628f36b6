#pragma once
// MainCamera: the level's game camera: drives the orbit rig, backs off for bigger bodies, follows the drop, turns on
// request, glides back for another try, and draws the interface camera (its child "UICamera") over itself.

#include "Scripts/Custom/Component/Camera/CameraAspectSetterComp.hpp"
#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"
#include "Scripts/Custom/Core/SingletonComponent.hpp"
#include "Scripts/Runtime/Main/Player/IDropCamera.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Camera.hpp"
#include "engine/rx/CompositeDisposable.hpp"
#include "engine/tween/Tween.hpp"

#include <memory>

namespace Vantor::Main {

class MainCamera : public SingletonComponent<MainCamera>, public IDropCamera {
public:
    static constexpr float SmoothTime = 0.5f;
    static constexpr float DefaultMaxMeshSizeWidth = 3.f;
    static constexpr float RotationSpeed = 1.5f;
    static constexpr float ZoomSeconds = 0.25f;
    static constexpr float GlideSeconds = 0.5f;
    // Extra orbit distance per unit of body width beyond DefaultMaxMeshSizeWidth.
    static constexpr float ZoomPerWidth = 1.25f;

    bool isKeepAcrossScenes() const override { return false; }
    bool isInactiveIfDuplicate() const override { return true; }

    // The camera of the child "UICamera", found on first use; null when there is none.
    Engine::Camera* uiCamera();
    CameraLookAtTargetComp* GetCameraLookAtTarget() const override { return _cameraLookAtTarget.Get(); }
    Engine::Camera* GetCamera() const noexcept { return _camera.Get(); }
    float defaultDistance() const noexcept { return _defaultDistance; }

    // The orbit distance that frames a body of this width.
    float DistanceFor(float bodyWidth) const noexcept {
        return bodyWidth > DefaultMaxMeshSizeWidth
                   ? _defaultDistance + (bodyWidth - DefaultMaxMeshSizeWidth) * ZoomPerWidth
                   : _defaultDistance;
    }
    // Targets the body and backs off for wide bodies; the first call places the camera at once, later ones animate.
    void ZoomScalePlayer(Player& player) override;
    // Follows the lowest point the falling bodies have reached, at the end of every frame.
    void FollowDropPlayer() override;
    // Ends the follow and glides back to the start view about the body.
    Engine::Task<void> InitializeTask(Player& player, Engine::CancellationToken ct) override;
    bool isFollowing() const noexcept { return _disposables && !_disposables->IsDisposed(); }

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
    void FollowStep();
    void EndFollow();

    Engine::Ref<CameraLookAtTargetComp> _cameraLookAtTarget;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Camera> _uiCamera;
    Engine::Ref<CameraAspectSetterComp> _cameraAspectSetter;
    float _defaultDistance = 0.f;
    Engine::Tween _twUpdateSetCamera;
    bool _isInitializeUpdateCLAT = false;
    std::unique_ptr<Engine::CompositeDisposable> _disposables;
    Engine::Vector3 _lookAtPosition;
    Engine::Vector3 _targetPosition;
    Engine::Vector3 _smoothVelocity;
};

} // namespace Vantor::Main
