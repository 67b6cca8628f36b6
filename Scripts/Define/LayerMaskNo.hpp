/*
 * Shifts 1 by each layer number, so the masks follow LayerNo and can be joined with a bitwise or.
 */
#pragma once
// Single-bit masks of the physics layers.

#include "Scripts/Define/LayerNo.hpp"

namespace Vantor {

class LayerMaskNo {
public:
    static constexpr int Default = 1 << LayerNo::Default;
    static constexpr int TransparentFX = 1 << LayerNo::TransparentFX;
    static constexpr int IgnoreRaycast = 1 << LayerNo::IgnoreRaycast;
    static constexpr int Water = 1 << LayerNo::Water;
    static constexpr int UI = 1 << LayerNo::UI;
    // Layer 6 gives 1 << 6 = 64.
    static constexpr int VoxObject = 1 << LayerNo::VoxObject;
    static constexpr int IgnoreVoxObject = 1 << LayerNo::IgnoreVoxObject;
};

} // namespace Vantor
