#pragma once
// Keeps the mass of the physics body beside a voxel object proportional to its active voxels: set whenever the
// object receives new voxel data (a fragment getting its cells), not after each carve.

#include "voxel/Scripts/Modifications/VoxModification.hpp"

#include "engine/core/Ref.hpp"
#include "engine/physics/PhysicsBody.hpp"

namespace Krumbel {

class Mod_VoxelMass : public VoxModification {
public:
    float voxelMass = 0.05f;
    Engine::Ref<Engine::PhysicsBody> rb;

    ENGINE_FIELDS(VoxModification, voxelMass, rb)

    void OnVoxeldataChanged(const VoxelData& data);

protected:
    void OnComponentCreated() override;
    void OnComponentStarted() override;
};

} // namespace Krumbel
