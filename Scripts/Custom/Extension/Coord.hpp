#pragma once
// Coord: the axis enumerations shared across the toolkit: axis indexes and axis bit flags in the plane and in space,
// and which pair of world axes a flat quantity lies in.

#include "Scripts/Custom/Core/EnumTraits.hpp"

#include <cstdint>

namespace Vantor {

class Coord {
public:
    Coord() = delete;

    enum class Axis2D : std::int32_t { X = 0, Y = 1 };
    enum class Axis2DFlags : std::int32_t { X = 1, Y = 2 };
    enum class Axis3D : std::int32_t { X = 0, Y = 1, Z = 2 };
    enum class Axis3DFlags : std::int32_t { X = 1, Y = 2, Z = 4 };
    // XY: the vertical plane; XZ: the ground plane.
    enum class Dimension2D : std::int32_t { XY = 0, XZ = 1 };
};

VANTOR_ENUM_TRAITS(Coord::Axis2D, X, Y)
VANTOR_ENUM_TRAITS(Coord::Axis2DFlags, X, Y)
VANTOR_ENUM_TRAITS(Coord::Axis3D, X, Y, Z)
VANTOR_ENUM_TRAITS(Coord::Axis3DFlags, X, Y, Z)
VANTOR_ENUM_TRAITS(Coord::Dimension2D, XY, XZ)

} // namespace Vantor
