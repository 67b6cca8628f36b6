/*
 * Turns spawned fragments into queued velocity changes that are handed out in the physics step.
 * The spawn callback computes each push and appends it to cachedFragments; the fixed update
 * applies the entries whose body is no longer kinematic and keeps the rest for a later step.
 */
#include "voxel/Scripts/Modifications/Mod_DestructionForce.hpp"

#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <vector>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(Mod_DestructionForce);

void Mod_DestructionForce::OnComponentStarted() {
    cachedFragments.clear();
    DynamicVoxelObj* target = dyn_targetObj();
    if (!target) {
        Engine::Log::Warning("No dynamicVoxelobject found!", this);
        return;
    }
    Subscribe(target->onFragmentSpawned, [this](Engine::SceneObject& fragment) { OnFragmentSpawned(fragment); });
}

void Mod_DestructionForce::OnFragmentSpawned(Engine::SceneObject& fragment) {
    auto* body = fragment.GetComponent<Engine::PhysicsBody>();
    DynamicVoxelObj* target = dyn_targetObj();
    if (!body || !target) return;
    Engine::Vector3 direction = fragment.transform().position() - target->lastDestructionPoint;
    if (inverseDirection) direction = -direction;
    // The offset is normalised before scaling, so distance does not change the strength: an offset
    // of (0, 3, 4) with destructionForce 10 queues (0, 6, 8). Both settings are read here, so
    // later changes leave queued pushes as they are.
    cachedFragments.emplace_back(Engine::Ref<Engine::PhysicsBody>(body), direction.normalized() * destructionForce);
}

void Mod_DestructionForce::OnComponentFixedUpdate() {
    // An entry whose body is gone does not count as waiting, so it is skipped below and then
    // erased.
    const auto waits = [](const std::pair<Engine::Ref<Engine::PhysicsBody>, Engine::Vector3>& entry) {
        return entry.first && entry.first->isKinematic;
    };
    for (auto it = cachedFragments.rbegin(); it != cachedFragments.rend(); ++it)
        if (it->first && !waits(*it)) it->first->AddForce(it->second, Engine::ForceMode::VelocityChange);
    // One pass instead of an erase per applied push: a large destruction can spawn hundreds of fragments at once.
    std::erase_if(cachedFragments, [&](const auto& entry) { return !waits(entry); });
}

} // namespace Krumbel
