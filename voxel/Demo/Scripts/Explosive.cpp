/*
 * Start turns the delay into a point in game time, and updates wait until the clock has passed it.
 * Then one overlap query finds the colliders in reach, their voxel objects get the request, and
 * the charge destroys itself.
 */
#include "voxel/Demo/Scripts/Explosive.hpp"

#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(Explosive);

void Explosive::OnComponentStarted() {
    // Overwrites a value set in the field beforehand; only the delay counts.
    explosionTime = Engine::Time::time() + explosionDelay;
}

void Explosive::OnComponentUpdate() {
    // Strictly later, so even a delay of 0 waits for an update whose time is past the start time.
    if (!(Engine::Time::time() > explosionTime)) return;
    const Engine::Vector3 centre = transform().position();
    // One request per collider: a voxel object reached twice refuses the later ones while it is busy.
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(centre, explosionRadius)) {
        auto* target = collider->sceneObject().GetComponentInParent<DynamicVoxelObj>();
        if (!target) continue;
        if (destructionType == DestructionType::Sphere)
            target->AddDestruction_Sphere(centre, explosionForce);
        else
            target->AddDestruction_Cube(centre, explosionForce);
    }
    Engine::Destroy(sceneObject());
}

} // namespace Krumbel
