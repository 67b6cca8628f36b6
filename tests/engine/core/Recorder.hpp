/*
 * Every Recorder appends its lifecycle steps to one static list, so a test can compare the order
 * of events across several objects. The list outlives the components, and nothing here empties it.
 */
#pragma once
// A component that records each lifecycle step it receives as "name:step@frame", for frame-order tests.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

class Recorder : public Component {
public:
    // Created on first use and returned by reference, so that callers can also clear it.
    static std::vector<std::string>& Steps() {
        static std::vector<std::string> steps;
        return steps;
    }
    static bool Has(const std::string& step) {
        for (auto& s : Steps())
            if (s == step) return true;
        return false;
    }

    // Optional hook for running test code in the middle of a frame; it is left out of
    // ENGINE_FIELDS.
    std::function<void(Recorder&)> onUpdate;
    int value = 0;
    Ref<SceneObject> target;
    Ref<Recorder> peer;
    ENGINE_FIELDS(Component, value, target, peer)

protected:
    // For example, "owner:update@3" for an object named owner in frame 3.
    void Record(const char* step) { Steps().push_back(name() + ":" + step + "@" + std::to_string(Time::frameCount())); }
    void OnComponentCreated() override { Record("created"); }
    void OnComponentEnabled() override { Record("enabled"); }
    void OnComponentDisabled() override { Record("disabled"); }
    void OnComponentStarted() override { Record("started"); }
    void OnComponentUpdate() override {
        Record("update");
        // Calling an empty std::function would throw. The step is recorded first, so it precedes
        // anything the hook records.
        if (onUpdate) onUpdate(*this);
    }
    void OnComponentLateUpdate() override { Record("late"); }
    void OnComponentDestroyed() override { Record("destroyed"); }
};

} // namespace Engine::Testing
