#include "voxel/Scripts/Modifications/VoxModification.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(VoxModification);

void VoxModification::OnComponentCreated() {
    targetObj = Engine::Ref<VoxelObjBase>(GetComponent<VoxelObjBase>());
}

void VoxModification::OnComponentDestroyed() {
    for (const auto& unsubscribe : _unsubscribers)
        unsubscribe();
    _unsubscribers.clear();
}

} // namespace Krumbel
