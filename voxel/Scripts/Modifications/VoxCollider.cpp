#include "voxel/Scripts/Modifications/VoxCollider.hpp"

#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"

#include <memory>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(VoxCollider);

void VoxCollider::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::Collider* otherCollider = collision.collider();
    Engine::SceneObject* other = otherCollider ? &otherCollider->sceneObject() : collision.sceneObject();
    DynamicVoxelObj* target = other ? other->GetComponentInParent<DynamicVoxelObj>() : nullptr;
    // Without cells the request would be refused; the voxel size may not even be known yet.
    if (!target || !target->CurrentVoxelData()) return;
    const float speed = collision.relativeVelocity.magnitude();
    if (speed < minCollisionRelative) return;
    // A report without a contact point has no place to carve.
    if (collision.contacts.empty()) return;
    float radius = useRelativeVelocity ? speed * relativeVelocityFactor * destructionRadius : destructionRadius;
    if (useObjScale) radius /= target->GetSingleVoxelSize();
    const Engine::ContactPoint& contact = collision.contacts.front();
    target->AddDestruction(std::make_shared<DestructionData>(destructionType, contact.point,
                                                             contact.point - contact.normal * radius, radius));
}

} // namespace Krumbel
