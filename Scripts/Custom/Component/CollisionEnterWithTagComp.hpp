#pragma once
// CollisionEnterWithTagComp: the contact component for solid contacts: each beginning contact with an object of the
// tag is published and acted on.

#include "Scripts/Custom/Component/BaseOnColliderEnterWithTagComp.hpp"

#include "engine/physics/Collision.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/Subject.hpp"

namespace Vantor {

class CollisionEnterWithTagComp : public BaseOnColliderEnterWithTagComp {
public:
    void Regist() override;
    Engine::Observable<Engine::Collision> OnEvent() const { return _onEvent.AsObservable(); }

private:
    Engine::Subject<Engine::Collision> _onEvent;
};

} // namespace Vantor
