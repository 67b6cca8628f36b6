#pragma once
// AnimatorExt: chaining helpers over an animation controller, receiver first: play a state and evaluate at once,
// states and parameters named by enumeration members, resets of typed parameters, and the current loop position.

#include "Scripts/Custom/Core/TextForm.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"

#include "engine/render/Animator.hpp"

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantor::AnimatorExt {

namespace Detail {
// The member name of a declared enumeration value, else its number as text.
template <class T>
std::string FlagName(T flag) {
    return Utf16::ToUtf8(TextForm(flag));
}
} // namespace Detail

// Starts the state on its own layer from its start, then advances the controller by normalizedTime seconds.
Engine::Animator& PlayUpdate(Engine::Animator& self, const std::string& parameterName, float normalizedTime);

template <class T>
requires std::is_enum_v<T> Engine::Animator& Play(Engine::Animator& self, T flag, int layer, float normalizedTime) {
    self.Play(Detail::FlagName(flag), layer, normalizedTime);
    return self;
}
template <class T>
requires std::is_enum_v<T> Engine::Animator& SetBool(Engine::Animator& self, T flag, bool value) {
    self.SetBool(Detail::FlagName(flag), value);
    return self;
}
template <class T>
requires std::is_enum_v<T> Engine::Animator& SetFloat(Engine::Animator& self, T flag, float value) {
    self.SetFloat(Detail::FlagName(flag), value);
    return self;
}
template <class T>
requires std::is_enum_v<T> Engine::Animator& SetTrigger(Engine::Animator& self, T flag) {
    self.SetTrigger(Detail::FlagName(flag));
    return self;
}

// Each walks the parameter list in order and skips names in excludeNames (exact match): triggers are reset, the
// others take their default value.
Engine::Animator& AllResetTrigger(Engine::Animator& self, std::span<const std::string> excludeNames);
Engine::Animator& AllResetBool(Engine::Animator& self, std::span<const std::string> excludeNames);
Engine::Animator& AllResetFloat(Engine::Animator& self, std::span<const std::string> excludeNames);
Engine::Animator& AllResetInteger(Engine::Animator& self, std::span<const std::string> excludeNames);
Engine::Animator& AllReset(Engine::Animator& self, std::span<const std::string> excludeNames);

// Position within the current loop of the layer's state in [0, 1]; a whole number of loops, 0 included, gives 1.
float GetCurrentStateNormalizedTime(const Engine::Animator& self, int layer);

} // namespace Vantor::AnimatorExt
