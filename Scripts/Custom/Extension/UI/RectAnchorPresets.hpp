#pragma once
// RectAnchorPresets: the anchor layouts that RectLayoutExt::SetAnchor applies: nine points, and stretches along one
// or both axes. BottomStretch has no anchor pair of its own.

#include "Scripts/Custom/Core/EnumTraits.hpp"

#include <cstdint>

namespace Vantor {

enum class RectAnchorPresets : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,
};

VANTOR_ENUM_TRAITS(RectAnchorPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
                   BottonCenter, BottomRight, BottomStretch, VertStretchLeft, VertStretchRight, VertStretchCenter,
                   HorStretchTop, HorStretchMiddle, HorStretchBottom, StretchAll)

} // namespace Vantor
