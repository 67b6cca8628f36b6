/*
 * Runs an endless incremental tween and keeps its handle, so a later Action or Cancel can end it.
 * The tween works on its own once Action returns, and is linked to the scene object so that it
 * dies with it.
 */
#include "Scripts/Custom/Component/ActReg/ActRegLoopRotateComp.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(ActRegLoopRotateComp);

void ActRegLoopRotateComp::OnComponentStarted() {
    if (_isStartAction) Action();
}

void ActRegLoopRotateComp::Action() {
    Cancel();
    // From a yaw of 30 with the default step, the first loop runs 30 to 390, the next 390 to 750.
    const Engine::Vector3 from = transform().localEulerAngles();
    Engine::Ref<Engine::Transform> target(transform());
    _handle = Engine::TweenBuilder<Engine::Vector3>::Create(from, from + _rotation, _time)
                  .WithEase(_ease)
                  .WithLoops(-1, Engine::LoopType::Incremental)
                  .Bind([target](Engine::Vector3 angles) {
                      // The callback holds a reference, not this component, and skips a transform
                      // that is gone.
                      if (Engine::Transform* live = target.Get()) live->localEulerAngles(angles);
                  });
    if (Engine::TweenRecord* record = _handle.Resolve())
        Engine::TweenEngine::SetLink(*record, sceneObject(), Engine::LinkBehaviour::KillOnDestroy);
}

void ActRegLoopRotateComp::Cancel() {
    if (_handle.IsActive()) _handle.Cancel();
}

} // namespace Vantor
