/*
 * Adds the chaining calls that are not templates: starting a state, putting parameters back and
 * reading the loop position. The five public resets differ only in the type filter they hand to
 * ResetAll, which walks the controller's parameters and lets ResetParameter pick the setter for
 * each one. Nothing is kept here between calls; what changes is the Animator passed in.
 */
#include "Scripts/Custom/Extension/AnimatorExt.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Vantor::AnimatorExt {
namespace {

using Type = Engine::AnimatorControllerParameterType;

// A trigger is cleared rather than given a default, and a type outside these four is left alone.
void ResetParameter(Engine::Animator& self, const Engine::AnimatorControllerParameter& parameter) {
    switch (parameter.type) {
    case Type::Trigger:
        self.ResetTrigger(parameter.name);
        break;
    case Type::Bool:
        self.SetBool(parameter.name, parameter.defaultBool);
        break;
    case Type::Float:
        self.SetFloat(parameter.name, parameter.defaultFloat);
        break;
    case Type::Int:
        self.SetInteger(parameter.name, parameter.defaultInt);
        break;
    }
}

// An empty `only` resets every type.
Engine::Animator& ResetAll(Engine::Animator& self, std::span<const std::string> excludeNames,
                           std::optional<Type> only) {
    for (const Engine::AnimatorControllerParameter& parameter : self.parameters) {
        if (std::find(excludeNames.begin(), excludeNames.end(), parameter.name) != excludeNames.end()) continue;
        if (only && parameter.type != *only) continue;
        ResetParameter(self, parameter);
    }
    return self;
}

} // namespace

Engine::Animator& PlayUpdate(Engine::Animator& self, const std::string& parameterName, float normalizedTime) {
    // Play has to come first, so that the Update below advances the newly chosen state and not the
    // old one.
    self.Play(parameterName);
    self.Update(normalizedTime);
    return self;
}

Engine::Animator& AllResetTrigger(Engine::Animator& self, std::span<const std::string> excludeNames) {
    return ResetAll(self, excludeNames, Type::Trigger);
}
Engine::Animator& AllResetBool(Engine::Animator& self, std::span<const std::string> excludeNames) {
    return ResetAll(self, excludeNames, Type::Bool);
}
Engine::Animator& AllResetFloat(Engine::Animator& self, std::span<const std::string> excludeNames) {
    return ResetAll(self, excludeNames, Type::Float);
}
Engine::Animator& AllResetInteger(Engine::Animator& self, std::span<const std::string> excludeNames) {
    return ResetAll(self, excludeNames, Type::Int);
}
Engine::Animator& AllReset(Engine::Animator& self, std::span<const std::string> excludeNames) {
    return ResetAll(self, excludeNames, std::nullopt);
}

float GetCurrentStateNormalizedTime(const Engine::Animator& self, int layer) {
    const float t = self.GetCurrentAnimatorStateInfo(layer).normalizedTime;
    const float hi = std::ceil(t);
    // The loop is the unit interval ending at hi: t = 2.25 gives hi 3, lo 2 and 0.25, while t = 2
    // gives hi 2, lo 1 and 1.
    const float lo = hi - 1.f;
    // Above 2^24 a float cannot hold every whole number, so hi - 1 can round back to hi, as at
    // 33554432, and the division below would be by zero.
    if (lo == hi) return 0.f;
    return std::clamp((t - lo) / (hi - lo), 0.f, 1.f);
}

} // namespace Vantor::AnimatorExt
