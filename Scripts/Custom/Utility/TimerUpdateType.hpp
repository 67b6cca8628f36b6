#pragma once
// TimerUpdateType: which tick of the frame loop drives a TimerUtility: once per frame or once per physics step.

#include <cstdint>

namespace Vantor {

enum class TimerUpdateType : std::int32_t { PerFrame = 0, PerPhysicsStep = 1 };

} // namespace Vantor
