#pragma once
// Physics layer numbers; voxel objects sit on VoxObject, aimed and falling bodies on IgnoreVoxObject.

namespace Vantor {

class LayerNo {
public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int VoxObject = 6;
    static constexpr int IgnoreVoxObject = 7;
};

} // namespace Vantor
