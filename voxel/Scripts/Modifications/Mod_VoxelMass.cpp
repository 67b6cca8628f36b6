#include "voxel/Scripts/Modifications/Mod_VoxelMass.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(Mod_VoxelMass);

void Mod_VoxelMass::OnComponentCreated() {
    VoxModification::OnComponentCreated();
    rb = Engine::Ref<Engine::PhysicsBody>(GetComponent<Engine::PhysicsBody>());
}

void Mod_VoxelMass::OnComponentStarted() {
    VoxelObjBase& target = *targetObj;
    Subscribe(target.onVoxeldataChanged, [this](const VoxelData& data) { OnVoxeldataChanged(data); });
    if (const VoxelData* data = target.CurrentVoxelData()) OnVoxeldataChanged(*data);
}

void Mod_VoxelMass::OnVoxeldataChanged(const VoxelData& data) {
    // This runs inside the voxel object's data assignment (fragment spawning among others); a throw there would
    // cut the caller's work short, so a missing body only warns.
    if (!rb) {
        Engine::Log::Warning("Mod_VoxelMass has no physics body to give the voxel mass to.", this);
        return;
    }
    rb->mass = voxelMass * static_cast<float>(data.GetActiveVoxelCount());
}

} // namespace Krumbel
