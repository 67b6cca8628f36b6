/*
 * Moves the level camera by way of an orbit rig, whose distance, angle and target are set first
 * and whose position is then recomputed. A zoom tween changes the distance as the body grows, an
 * end-of-frame subscription pulls the view after falling bodies, and a glide tween returns it for
 * another try. The follow lives in one disposable set, which is emptied before a new follow,
 * before the glide and on destruction.
 */
#include "Scripts/Runtime/Main/Camera/MainCamera.hpp"

#include "Scripts/Custom/Extension/TweenExt.hpp"
#include "Scripts/Runtime/Main/Player/Player.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/rx/Observables.hpp"
#include "engine/tween/Tweens.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(MainCamera);

void MainCamera::OnComponentCreated() {
    SingletonComponent::OnComponentCreated();
    // Taken before any zoom touches the rig, because DistanceFor adds its extra to this starting
    // value.
    if (CameraLookAtTargetComp* rig = _cameraLookAtTarget.Get()) _defaultDistance = rig->distance();
}

void MainCamera::OnComponentStarted() {
    // The scene must give both cameras; the interface is drawn right after the game.
    Engine::Camera& game = *_camera;
    game.depth = 10.f;
    // Called for its side effect: it fills _uiCamera, which the next line dereferences.
    uiCamera();
    _uiCamera->depth = game.depth + 1.f;
}

void MainCamera::OnComponentDestroyed() {
    // The end-of-frame subscription captures this, so it must be gone before the component is.
    EndFollow();
}

// Does nothing when no follow is running, so it can be called at any time and more than once.
void MainCamera::EndFollow() {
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

void MainCamera::ZoomScalePlayer(Player& player) {
    CameraLookAtTargetComp& rig = *_cameraLookAtTarget;
    rig.target(Engine::Ref<Engine::SceneObject>(player.sceneObject()));
    // With a starting distance of 10, a body 5 wide gives 10 + (5 - 3) * 1.25 = 12.5, while one 3
    // wide or less keeps 10.
    const float distance = DistanceFor(player.meshSize.x);
    // The first placement happens once in the component's life, since the flag is never cleared;
    // there is no earlier view to animate from.
    if (!_isInitializeUpdateCLAT) {
        rig.distance(distance);
        rig.UpdateCameraFromTargetPosition();
        rig.MovePosition(player.transform().position());
        _cameraAspectSetter->SetUp(rig, 0.f);
        _isInitializeUpdateCLAT = true;
        return;
    }
    // Stops the previous zoom, so two tweens never write the rig's distance together.
    _twUpdateSetCamera.Kill();
    if (distance <= 0.f) return;
    // The tween outlives this call, so its callbacks capture handles by value instead of the local
    // references.
    const Engine::Ref<CameraLookAtTargetComp> rigRef(rig);
    const Engine::Ref<CameraAspectSetterComp> aspect = _cameraAspectSetter;
    const Engine::Ref<Player> body(player);
    _twUpdateSetCamera =
        Engine::Tweens::To<float>([rigRef] { return rigRef->distance(); },
                                  [rigRef](float value) { rigRef->distance(value); }, distance, ZoomSeconds)
            .SetEase(Engine::Ease::OutQuint)
            .OnUpdate([rigRef, aspect, body] {
                // The body may be destroyed while the zoom still runs; the step is then skipped.
                // The aspect setter is optional here.
                CameraLookAtTargetComp* live = rigRef.Get();
                if (!live || !body) return;
                live->UpdateCameraFromTargetPosition();
                live->MovePosition(body->transform().position());
                if (CameraAspectSetterComp* fitter = aspect.Get()) fitter->SetUp(*live, 0.f);
            })
            .SetLink(sceneObject());
}

void MainCamera::FollowDropPlayer() {
    // The follow of an earlier drop ends here, so two never pull at the camera together.
    EndFollow();
    _disposables = std::make_unique<Engine::CompositeDisposable>();
    CameraLookAtTargetComp& rig = *_cameraLookAtTarget;
    const Engine::SceneObject* target = rig.target();
    // The follow starts on the centre axis at the target's height, and at zero speed, so nothing
    // carries over from an earlier drop.
    _lookAtPosition = Engine::Vector3(0.f, target ? target->transform().position().y : 0.f, 0.f);
    _targetPosition = Engine::Vector3::zero;
    _smoothVelocity = Engine::Vector3::zero;
    Engine::Observables::EveryEndOfFrame().Subscribe([this](std::int64_t) { FollowStep(); }).AddTo(*_disposables);
}

void MainCamera::FollowStep() {
    const PlayerController* controller = PlayerController::instance();
    // The subscription starts with FollowDropPlayer, but the view stays still until the controller
    // is both initialized and dropping.
    if (!controller || !controller->isDropping || !controller->isInitialized) return;
    // Once every body has stopped the point stays put, so a body toppling afterwards is not followed.
    if (!controller->isStopTheDestruction) _targetPosition = Player::MaxDropPosition();
    // _smoothVelocity carries the speed from one frame to the next, so it has to be a member;
    // infinity leaves that speed uncapped.
    _lookAtPosition = Engine::Vector3::SmoothDamp(_lookAtPosition, _targetPosition, _smoothVelocity, SmoothTime,
                                                  Engine::Mathf::Infinity, Engine::Time::deltaTime());
    _cameraLookAtTarget->MovePosition(_lookAtPosition);
}

Engine::Task<void> MainCamera::InitializeTask(Player& player, Engine::CancellationToken ct) {
    // The follow must end first, or it would keep moving the rig during the glide.
    EndFollow();
    CameraLookAtTargetComp& rig = *_cameraLookAtTarget;
    rig.target(Engine::Ref<Engine::SceneObject>(player.sceneObject()));
    const Engine::Vector3 end = rig.GetMovePosition();
    Engine::Tween glide = Engine::Tweens::Move(transform(), end, GlideSeconds);
    glide.SetEase(Engine::Ease::Linear).SetLink(sceneObject());
    co_await TweenExt::AddTo(glide, ct, Engine::TweenCancelBehaviour::KillAndCancelAwait);
}

// Turns by a relative angle: RotationRight passes 1.5, so 60 calls turn the view 90 degrees.
void MainCamera::Rotate(float degrees) {
    CameraLookAtTargetComp& rig = *_cameraLookAtTarget;
    rig.azimuthalAngle(rig.azimuthalAngle() + degrees);
    rig.UpdateCameraFromTargetPosition();
    rig.MovePosition();
}

} // namespace Vantor::Main
