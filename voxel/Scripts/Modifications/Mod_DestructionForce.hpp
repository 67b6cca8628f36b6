#pragma once
// Pushes every fragment its destructible voxel object spawns away from (or towards) the last destruction point,
// at the first physics step in which the fragment's body is free to move.

#include "voxel/Scripts/Modifications/VoxModification.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/PhysicsBody.hpp"

#include <utility>
#include <vector>

namespace Krumbel {

class Mod_DestructionForce : public VoxModification {
public:
    bool inverseDirection = false;
    float destructionForce = 10.f;
    // Pushes waiting for a physics step: the body and its velocity change.
    std::vector<std::pair<Engine::Ref<Engine::PhysicsBody>, Engine::Vector3>> cachedFragments;

    ENGINE_FIELDS(VoxModification, inverseDirection, destructionForce)

    void OnFragmentSpawned(Engine::SceneObject& fragment);

protected:
    void OnComponentStarted() override;
    void OnComponentFixedUpdate() override;
};

} // namespace Krumbel
