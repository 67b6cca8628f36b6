#pragma once
// ActRegPunchScaleComp: punches its object's local scale around the scale it had at the start step: a short
// decaying oscillation that ends exactly on that scale.

#include "Scripts/Custom/Component/ActReg/BaseActRegComp.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector3.hpp"

namespace Vantor {

class ActRegPunchScaleComp : public BaseActRegComp {
public:
    // Each backswing as strong as the swing before it would be without the decay: the tween library's default.
    static constexpr float DefaultElasticity = 1.f;

    // Snaps back to the recorded scale first; a punch already running is left to finish.
    void Action() override;

protected:
    void OnComponentStarted() override;

private:
    Engine::Vector3 _defaultScale{1.f, 1.f, 1.f};
    Engine::Vector3 _punchScale{0.25f, 0.25f, 0.25f};
    float _time = 0.1f;
    int _frequency = 1;

    ENGINE_FIELDS(BaseActRegComp, _defaultScale, _punchScale, _time, _frequency)
};

} // namespace Vantor
