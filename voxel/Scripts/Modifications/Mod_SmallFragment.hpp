#pragma once
// Makes a small destructible voxel object refuse to be carved: a hit destroys it whole by chance, or else bounces
// it away from the hit. Smallness is decided once, when the component starts.

#include "voxel/Scripts/Modifications/VoxModification.hpp"

#include "engine/core/Object.hpp"

namespace Krumbel {

class VoxDestructionEventArgs;

class Mod_SmallFragment : public VoxModification {
public:
    int thresholdVoxelCount = 150;
    float destructionPercentage = 0.5f;
    float destructionForce = 10.f;
    bool isSmallFragment = false;

    ENGINE_FIELDS(VoxModification, thresholdVoxelCount, destructionPercentage, destructionForce, isSmallFragment)

    void OnVoxelDestruction(Engine::Object& sender, VoxDestructionEventArgs& args);

protected:
    void OnComponentStarted() override;
};

} // namespace Krumbel
