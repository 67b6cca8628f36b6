/*
 * Keeps the playing state behind the declared states and parameters: _values runs parallel to
 * parameters by index, and _layers holds one state index and time per layer. EnsureValues sizes
 * both on demand, so code that indexes them calls it first. Play selects a state, Update moves its
 * time on, and GetCurrentAnimatorStateInfo copies the result out. Parameters are stored and read
 * back here, but have no influence on which state plays.
 */
#include "engine/render/Animator.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Animator);

void Animator::EnsureValues() const {
    // Appends only the missing tail, so values already set survive when parameters are added: with
    // three parameters and one value, entries 1 and 2 get their defaults.
    while (_values.size() < parameters.size()) {
        const auto& p = parameters[_values.size()];
        _values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    // One layer exists even without states; a highest state layer of 2 gives three. The list never
    // shrinks, which preserves layers that Play opened beyond that.
    int layers = 1;
    for (const auto& s : states)
        layers = std::max(layers, s.layer + 1);
    if (static_cast<int>(_layers.size()) < layers) _layers.resize(static_cast<std::size_t>(layers));
}

int Animator::layerCount() const {
    EnsureValues();
    return static_cast<int>(_layers.size());
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    EnsureValues();
    auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == state; });
    if (it == states.end()) {
        Log::Warning("Animator has no state '" + state + "'.", this);
        return;
    }
    // An explicit layer may lie past the present count and grows the list, so layer 4 leaves at
    // least five slots.
    const int target = layer < 0 ? it->layer : layer;
    if (target >= static_cast<int>(_layers.size())) _layers.resize(static_cast<std::size_t>(target + 1));
    auto& slot = _layers[static_cast<std::size_t>(target)];
    const int index = static_cast<int>(it - states.begin());
    // keepTime is negative infinity, which equals itself, so a plain comparison detects it.
    // Replaying the state already in the slot then keeps its time, while a different state starts
    // at 0. This must run before slot.state is overwritten, since it compares against the previous
    // state.
    if (normalizedTime != keepTime)
        slot.normalizedTime = normalizedTime;
    else if (slot.state != index)
        slot.normalizedTime = 0.f;
    slot.state = index;
}

void Animator::Update(float deltaSeconds) {
    EnsureValues();
    for (auto& layer : _layers) {
        if (layer.state < 0) continue;
        const float length = states[static_cast<std::size_t>(layer.state)].length;
        // Time is counted in loops, so seconds are divided by the state's length: 0.5 s at speed 2
        // in a 4 s state adds 0.25. It is not wrapped at 1. A length of zero or less leaves the
        // time unchanged.
        if (length > 0.f) layer.normalizedTime += deltaSeconds * speed / length;
    }
}

void Animator::OnComponentUpdate() {
    Update(Time::deltaTime());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    EnsureValues();
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) throw std::out_of_range("Animator: no such layer");
    const auto& slot = _layers[static_cast<std::size_t>(layer)];
    AnimatorStateInfo info;
    info.speed = speed;
    // A valid layer with nothing playing still returns an info, with an empty name and zero
    // length; only a bad layer index throws.
    if (slot.state >= 0) {
        info.name = states[static_cast<std::size_t>(slot.state)].name;
        info.length = states[static_cast<std::size_t>(slot.state)].length;
        info.normalizedTime = slot.normalizedTime;
    }
    return info;
}

// Name and type must both match. A miss logs a warning and returns null, which setters turn into
// no change and getters into 0 or false. The pointer refers into _values, so it must not be kept
// while parameters may be added.
const Animator::Value* Animator::Find(const std::string& name, AnimatorControllerParameterType type) const {
    EnsureValues();
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name && parameters[i].type == type) return &_values[i];
    Log::Warning("Animator has no parameter '" + name + "' of that type.", this);
    return nullptr;
}

Animator::Value* Animator::Find(const std::string& name, AnimatorControllerParameterType type) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type));
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* v = Find(name, AnimatorControllerParameterType::Float)) v->f = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* v = Find(name, AnimatorControllerParameterType::Int)) v->i = value;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* v = Find(name, AnimatorControllerParameterType::Bool)) v->b = value;
}
void Animator::SetTrigger(const std::string& name) {
    if (auto* v = Find(name, AnimatorControllerParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* v = Find(name, AnimatorControllerParameterType::Trigger)) v->b = false;
}
float Animator::GetFloat(const std::string& name) const {
    const auto* v = Find(name, AnimatorControllerParameterType::Float);
    return v ? v->f : 0.f;
}
int Animator::GetInteger(const std::string& name) const {
    const auto* v = Find(name, AnimatorControllerParameterType::Int);
    return v ? v->i : 0;
}
bool Animator::GetBool(const std::string& name) const {
    // Triggers share the b field with bools and are tried first without Find, which would log a
    // warning for each plain bool. Reading a trigger leaves it set until ResetTrigger.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name && parameters[i].type == AnimatorControllerParameterType::Trigger) {
            EnsureValues();
            return _values[i].b;
        }
    const auto* v = Find(name, AnimatorControllerParameterType::Bool);
    return v && v->b;
}

} // namespace Engine
