/*
 * Counts the active voxels at start and hooks the destruction callback only when the object is
 * small, so a larger one is left untouched by this component. Each destruction that reaches the
 * handler is blocked first, then one random draw chooses between destroying the object and pushing
 * it.
 */
#include "voxel/Scripts/Modifications/Mod_SmallFragment.hpp"

#include "voxel/Scripts/Jobs/Destructors/VoxDestructionEventArgs.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/PhysicsBody.hpp"

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(Mod_SmallFragment);

void Mod_SmallFragment::OnComponentStarted() {
    DynamicVoxelObj* target = dyn_targetObj();
    if (!target) return;
    // An object that holds no cells yet has nothing to count; it is treated as a full-sized one.
    const VoxelData* data = target->CurrentVoxelData();
    isSmallFragment = data && data->GetActiveVoxelCount() < thresholdVoxelCount;
    if (isSmallFragment)
        Subscribe(target->onVoxelDestruction,
                  [this](Engine::Object& sender, VoxDestructionEventArgs& args) { OnVoxelDestruction(sender, args); });
}

void Mod_SmallFragment::OnVoxelDestruction(Engine::Object&, VoxDestructionEventArgs& args) {
    args.BlockDestruction = true;
    // With destructionPercentage 0.5 a draw of 0.3 requests the object's destruction, while 0.7
    // goes on to the push.
    if (Engine::Random::value() <= destructionPercentage) {
        if (targetObj) targetObj->objectDestructionRequested = true;
        return;
    }
    auto* body = GetComponent<Engine::PhysicsBody>();
    if (!body) return;
    // Points from the start of the hit towards the object's position.
    const Engine::Vector3 away = (transform().position() - args.DestructionDate->start).normalized();
    body->AddForce(away * destructionForce, Engine::ForceMode::VelocityChange);
}

} // namespace Krumbel
