#pragma once
// Ease: the ease numbering of the tween-and-sequence facade. 0 is reserved for "unset" (the facade's default
// ease); every other value is the shared curve of the same name, one above its EaseCurve number.

#include "engine/tween/EaseNames.hpp"

#include <cstdint>

namespace Engine {

enum class Ease : std::int32_t { Unset, ENGINE_EASE_NAMES(ENGINE_EASE_ENUMERATOR) };

} // namespace Engine
