/*
 * Looks up the voxel object on creation and runs the collected unsubscribers on destruction.
 */
#include "voxel/Scripts/Modifications/VoxModification.hpp"

#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(VoxModification);

// A subclass that overrides this must call it, or targetObj is not looked up.
void VoxModification::OnComponentCreated() {
    targetObj = Engine::Ref<VoxelObjBase>(GetComponent<VoxelObjBase>());
}

DynamicVoxelObj* VoxModification::dyn_targetObj() const noexcept {
    return dynamic_cast<DynamicVoxelObj*>(targetObj.Get());
}

void VoxModification::OnComponentDestroyed() {
    for (const auto& unsubscribe : _unsubscribers)
        unsubscribe();
    _unsubscribers.clear();
}

} // namespace Krumbel
