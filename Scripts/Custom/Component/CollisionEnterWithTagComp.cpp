/*
 * Regist chains a tag filter, an optional limit and a callback that publishes the contact before
 * running the shared Action.
 */
#include "Scripts/Custom/Component/CollisionEnterWithTagComp.hpp"

#include "engine/core/TypeRegistry.hpp"
#include "engine/rx/ObservableContactTrigger.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(CollisionEnterWithTagComp);

void CollisionEnterWithTagComp::Regist() {
    Dispose();
    // The filter copies the tag, so a changed tag counts only from the next Regist.
    Engine::Observable<Engine::Collision> contacts =
        Engine::OnCollisionEnterAsObservable(*_coll).Where([tag = _tagName](const Engine::Collision& collision) {
            const Engine::SceneObject* other = collision.sceneObject();
            return other && other->CompareTag(tag);
        });
    // Limited after the filter, so contacts with other tags use up none of the count.
    if (_takeCount > 0) contacts = contacts.Take(_takeCount);
    _onHitEnter = contacts.Subscribe([this](const Engine::Collision& collision) {
        _onEvent.OnNext(collision);
        Action();
    });
}

} // namespace Vantor
