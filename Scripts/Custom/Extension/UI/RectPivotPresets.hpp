#pragma once
// RectPivotPresets: the nine pivots that RectLayoutExt::SetPivot applies, corners, edge centres and the centre.

#include "Scripts/Custom/Core/EnumTraits.hpp"

#include <cstdint>

namespace Vantor {

enum class RectPivotPresets : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

VANTOR_ENUM_TRAITS(RectPivotPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
                   BottomCenter, BottomRight)

} // namespace Vantor
