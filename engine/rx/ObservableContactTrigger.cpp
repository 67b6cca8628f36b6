/*
 * Finds or adds the component that turns an object's contact reports into streams, and offers
 * those streams from any component of the same object. The free functions go through Of, so later
 * requests share the subjects of the first. Destroying the component completes them.
 */
#include "engine/rx/ObservableContactTrigger.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(ObservableContactTrigger);

ObservableContactTrigger& ObservableContactTrigger::Of(SceneObject& object) {
    if (auto* trigger = object.GetComponent<ObservableContactTrigger>()) return *trigger;
    return object.AddComponent<ObservableContactTrigger>();
}

void ObservableContactTrigger::OnComponentDestroyed() {
    // Completed one by one because a subscriber to one subject hears nothing from the others.
    _collisionEnter.OnCompleted();
    _collisionStay.OnCompleted();
    _collisionExit.OnCompleted();
    _triggerEnter.OnCompleted();
    _triggerStay.OnCompleted();
    _triggerExit.OnCompleted();
}

// Asking for a stream has a side effect: an object without a trigger gets one here, even if nobody
// subscribes.
Observable<Collision> OnCollisionEnterAsObservable(Component& component) {
    return ObservableContactTrigger::Of(component.sceneObject()).OnCollisionEnterAsObservable();
}
Observable<Collision> OnCollisionStayAsObservable(Component& component) {
    return ObservableContactTrigger::Of(component.sceneObject()).OnCollisionStayAsObservable();
}
Observable<Collision> OnCollisionExitAsObservable(Component& component) {
    return ObservableContactTrigger::Of(component.sceneObject()).OnCollisionExitAsObservable();
}
Observable<Collider*> OnTriggerEnterAsObservable(Component& component) {
    return ObservableContactTrigger::Of(component.sceneObject()).OnTriggerEnterAsObservable();
}
Observable<Collider*> OnTriggerStayAsObservable(Component& component) {
    return ObservableContactTrigger::Of(component.sceneObject()).OnTriggerStayAsObservable();
}
Observable<Collider*> OnTriggerExitAsObservable(Component& component) {
    return ObservableContactTrigger::Of(component.sceneObject()).OnTriggerExitAsObservable();
}

} // namespace Engine
