/*
 * Records the rest scale at the start step, then lets each Action run a single 0 to 1 tween whose
 * callback turns progress into an offset around that scale. The start step overwrites whatever
 * rest scale the field was given.
 */
#include "Scripts/Custom/Component/ActReg/ActRegPunchScaleComp.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/tween/TweenBuilder.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "engine/tween/TweenFactory.hpp"

#include <algorithm>

namespace Vantor {

ENGINE_REGISTER_COMPONENT(ActRegPunchScaleComp);

void ActRegPunchScaleComp::OnComponentStarted() {
    _defaultScale = transform().localScale();
}

// The swing count is twice the frequency but at least 2: 3 gives 6, and 0 or less gives 2.
void ActRegPunchScaleComp::Action() {
    transform().localScale(_defaultScale);
    // One oscillation is a swing out and one back.
    const int swings = std::max(2, 2 * _frequency);
    Engine::Ref<Engine::Transform> target(transform());
    // Copies, so later field changes do not alter a punch already running.
    const Engine::Vector3 rest = _defaultScale;
    const Engine::Vector3 punch = _punchScale;
    Engine::TweenBuilderHandle handle =
        Engine::TweenBuilder<float>::Create(0.f, 1.f, _time).Bind([target, rest, punch, swings](float t) {
            if (Engine::Transform* live = target.Get())
                live->localScale(rest + Engine::TweenFactory::PunchOffset(punch, swings, DefaultElasticity, t));
        });
    if (Engine::TweenRecord* record = handle.Resolve())
        Engine::TweenEngine::SetLink(*record, sceneObject(), Engine::LinkBehaviour::KillOnDestroy);
}

} // namespace Vantor
