#pragma once
// Component: what every behaviour on a scene object shares: its owner, the enabled flag, the lifecycle steps the
// frame loop calls (see Runtime.hpp for their order), frame routines and reflected fields.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
class FieldVisitor;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const noexcept { return *_owner; }
    Transform& transform() const noexcept;
    const std::string& name() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const noexcept { return _enabled; }
    void enabled(bool value);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const noexcept;

    // Defined in SceneObject.hpp.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    // Starts a frame routine owned by this component: its first step runs now. Refused (logged, empty handle) when
    // the component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Reflected fields: every component declares its own with ENGINE_FIELDS; the base holds `enabled`.
    virtual void VisitFields(FieldVisitor& visitor);
    // The registered type name, as scenes and templates spell it.
    const std::string& typeName() const;

protected:
    Component() = default;

    virtual void OnComponentCreated() {}
    virtual void OnComponentEnabled() {}
    virtual void OnComponentDisabled() {}
    virtual void OnComponentStarted() {}
    // The defaults do nothing and say so, so that the frame loop stops visiting a component in a phase it has no
    // step for (an override therefore never calls them).
    virtual void OnComponentUpdate() { _idlePhases |= IdleUpdate; }
    virtual void OnComponentFixedUpdate() { _idlePhases |= IdleFixedUpdate; }
    virtual void OnComponentLateUpdate() { _idlePhases |= IdleLateUpdate; }
    virtual void OnComponentDestroyed() {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Runtime;

    enum IdlePhase : std::uint8_t { IdleUpdate = 1, IdleFixedUpdate = 2, IdleLateUpdate = 4 };

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;     // creation step ran
    bool _enabledStep = false; // enable step ran more recently than the disable step
    bool _started = false;
    bool _destroyed = false; // destruction took effect or is running
    std::uint8_t _idlePhases = 0;
};

} // namespace Engine
