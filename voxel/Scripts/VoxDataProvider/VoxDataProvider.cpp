/*
 * Finds the voxel object afresh for each load or clear. Subclasses extend Load: they call this one
 * first, then read targetObj and assign their data.
 */
#include "voxel/Scripts/VoxDataProvider/VoxDataProvider.hpp"

#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"

namespace Krumbel {

VoxelObjBase* VoxDataProvider::FindTarget() {
    targetObj = Engine::Ref<VoxelObjBase>(GetComponent<VoxelObjBase>());
    if (!targetObj) Engine::Log::Error("There is no voxel object on this object to give voxel data to!", this);
    return targetObj.Get();
}

void VoxDataProvider::OnComponentStarted() {
    Load(false);
}

void VoxDataProvider::Load(bool editorMode) {
    VoxelObjBase* target = FindTarget();
    if (target && editorMode) target->Clear();
}

void VoxDataProvider::Clear() {
    if (VoxelObjBase* target = FindTarget()) target->Clear();
}

// Clears explicitly because Load(false) does not; only an editor load clears the target itself.
void VoxDataProvider::ResetVoxelObject() {
    Clear();
    Load(false);
}

} // namespace Krumbel
