#pragma once
// EaseType: the toolkit's own names for the 31 easing curves, Linear 0 and then In, Out and InOut of each family in
// the order Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce; both tween facades map from it.

#include "engine/tween/EaseNames.hpp"

#include <cstdint>

namespace Vantor {

enum class EaseType : std::int32_t { ENGINE_EASE_NAMES(ENGINE_EASE_ENUMERATOR) };

static_assert(static_cast<std::int32_t>(EaseType::Linear) == 0 &&
              static_cast<std::int32_t>(EaseType::InOutBounce) == 30);

} // namespace Vantor
