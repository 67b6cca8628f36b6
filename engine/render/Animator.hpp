#pragma once
// Animator: an animation controller of named states (each with a length in seconds) on layers and of typed
// parameters; the current state's normalised time advances with the frame time times `speed`.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

#include <limits>
#include <string>
#include <vector>

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
    ENGINE_STRUCT_FIELDS(name, type, defaultFloat, defaultInt, defaultBool)
};

struct AnimatorStateDefinition {
    std::string name;
    float length = 1.f;
    int layer = 0;
    ENGINE_STRUCT_FIELDS(name, length, layer)
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.f; // whole loops plus the fraction of the current one
    float length = 0.f;
    float speed = 1.f;
    bool IsName(const std::string& state) const noexcept { return name == state; }
};

class Animator : public Component {
public:
    std::vector<AnimatorStateDefinition> states;
    std::vector<AnimatorControllerParameter> parameters;
    float speed = 1.f;
    ENGINE_FIELDS(Component, states, parameters, speed)

    static constexpr float keepTime = -std::numeric_limits<float>::infinity();

    // Starts the named state; layer -1 means the state's own layer, keepTime starts a new state at 0.
    void Play(const std::string& state, int layer = -1, float normalizedTime = keepTime);
    // Advances every layer by the given seconds.
    void Update(float deltaSeconds);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const;

    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;

protected:
    void OnComponentUpdate() override;

private:
    struct Value {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = -1;
        float normalizedTime = 0.f;
    };
    Value* Find(const std::string& name, AnimatorControllerParameterType type);
    const Value* Find(const std::string& name, AnimatorControllerParameterType type) const;
    void EnsureValues() const;

    mutable std::vector<Value> _values;
    mutable std::vector<LayerState> _layers;
};

} // namespace Engine
