#pragma once
// ActRegLoopRotateComp: turns its object's local Euler angles by a set rotation per loop, without end, each loop
// carrying on from where the last one ended; started at the start step unless told otherwise.

#include "Scripts/Custom/Component/ActReg/BaseActRegComp.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/tween/TweenBuilder.hpp"

namespace Vantor {

class ActRegLoopRotateComp : public BaseActRegComp {
public:
    // Restarts from the current angles; a running loop is cancelled first, so loops never stack.
    void Action() override;
    void Cancel();

protected:
    void OnComponentStarted() override;

private:
    Engine::Vector3 _rotation{0.f, 360.f, 0.f};
    float _time = 0.5f;
    Engine::TweenBuilderEase _ease = Engine::TweenBuilderEase::Linear;
    bool _isStartAction = true;
    Engine::TweenBuilderHandle _handle;

    ENGINE_FIELDS(BaseActRegComp, _rotation, _time, _ease, _isStartAction)
};

} // namespace Vantor
