#pragma once
// AbilityType: the three abilities coins buy; also the key of the saved ability levels.

#include "Scripts/Custom/Core/EnumTraits.hpp"

#include <cstdint>

namespace Vantor::Main {

enum class AbilityType : std::int32_t { Power = 0, Speed = 1, GetCoin = 2 };

VANTOR_ENUM_TRAITS(AbilityType, Power, Speed, GetCoin)

} // namespace Vantor::Main
