#pragma once
// ObservableContactTrigger: the component, added on demand, that turns its object's contact reports into streams:
// solid contacts (enter, stay each physics step, exit) and trigger volumes (enter, stay, exit), as the physics world
// reports them; the streams complete when the object is destroyed.

#include "engine/core/Component.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/Subject.hpp"

namespace Engine {

class SceneObject;

class ObservableContactTrigger final : public Component, public IContactListener {
public:
    static ObservableContactTrigger& Of(SceneObject& object);

    void OnCollisionEnter(const Collision& collision) override { _collisionEnter.OnNext(collision); }
    void OnCollisionStay(const Collision& collision) override { _collisionStay.OnNext(collision); }
    void OnCollisionExit(const Collision& collision) override { _collisionExit.OnNext(collision); }
    void OnTriggerEnter(Collider& other) override { _triggerEnter.OnNext(&other); }
    void OnTriggerStay(Collider& other) override { _triggerStay.OnNext(&other); }
    void OnTriggerExit(Collider& other) override { _triggerExit.OnNext(&other); }

    Observable<Collision> OnCollisionEnterAsObservable() const { return _collisionEnter.AsObservable(); }
    Observable<Collision> OnCollisionStayAsObservable() const { return _collisionStay.AsObservable(); }
    Observable<Collision> OnCollisionExitAsObservable() const { return _collisionExit.AsObservable(); }
    // The other collider; the pointer is valid only during the call.
    Observable<Collider*> OnTriggerEnterAsObservable() const { return _triggerEnter.AsObservable(); }
    Observable<Collider*> OnTriggerStayAsObservable() const { return _triggerStay.AsObservable(); }
    Observable<Collider*> OnTriggerExitAsObservable() const { return _triggerExit.AsObservable(); }

protected:
    void OnComponentDestroyed() override;

private:
    Subject<Collision> _collisionEnter;
    Subject<Collision> _collisionStay;
    Subject<Collision> _collisionExit;
    Subject<Collider*> _triggerEnter;
    Subject<Collider*> _triggerStay;
    Subject<Collider*> _triggerExit;
};

// The contact streams of a component's scene object (a collider's, a body's...).
Observable<Collision> OnCollisionEnterAsObservable(Component& component);
Observable<Collision> OnCollisionStayAsObservable(Component& component);
Observable<Collision> OnCollisionExitAsObservable(Component& component);
Observable<Collider*> OnTriggerEnterAsObservable(Component& component);
Observable<Collider*> OnTriggerStayAsObservable(Component& component);
Observable<Collider*> OnTriggerExitAsObservable(Component& component);

} // namespace Engine
