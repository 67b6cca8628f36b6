/*
 * Regist ends the old subscription before making a new one, so calling it again restarts the take
 * limit, while the hit counter carries on.
 */
#include "Scripts/Custom/Component/TriggerEnterWithTagComp.hpp"

#include "engine/core/TypeRegistry.hpp"
#include "engine/rx/ObservableContactTrigger.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(TriggerEnterWithTagComp);

void TriggerEnterWithTagComp::Regist() {
    Dispose();
    Engine::Observable<Engine::Collider*> entered = Engine::OnTriggerEnterAsObservable(*_coll).Where(
        [tag = _tagName](Engine::Collider* other) { return other && other->CompareTag(tag); });
    if (_takeCount > 0) entered = entered.Take(_takeCount);
    _onHitEnter = entered.Subscribe([this](Engine::Collider* other) {
        // Published first, so OnEvent subscribers also hear contacts that the start count holds
        // back.
        _onEvent.OnNext(other);
        Action();
    });
}

} // namespace Vantor
