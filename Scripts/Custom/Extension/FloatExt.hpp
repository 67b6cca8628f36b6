#pragma once
// FloatExt: extension functions over single-precision numbers, receiver first. Here: a uniform vector of the value.

#include "engine/core/Vector3.hpp"

namespace Vantor::FloatExt {

constexpr Engine::Vector3 ToVec3(float self) noexcept {
    return Engine::Vector3(self, self, self);
}

} // namespace Vantor::FloatExt
