#pragma once
// TriggerEnterWithTagComp: the contact component for trigger volumes: each entering collider of the tag is
// published and acted on.

#include "Scripts/Custom/Component/BaseOnColliderEnterWithTagComp.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/Subject.hpp"

namespace Vantor {

class TriggerEnterWithTagComp : public BaseOnColliderEnterWithTagComp {
public:
    void Regist() override;
    // The entering collider; the pointer is valid only during the call.
    Engine::Observable<Engine::Collider*> OnEvent() const { return _onEvent.AsObservable(); }

private:
    Engine::Subject<Engine::Collider*> _onEvent;
};

} // namespace Vantor
