#pragma once
// Base of the components that give the voxel object on their scene object its first VoxelData, once when they
// start and again on ResetVoxelObject.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"

namespace Krumbel {

class VoxelObjBase;

class VoxDataProvider : public Engine::Component {
public:
    Engine::Ref<VoxelObjBase> targetObj;

    ENGINE_FIELDS(Engine::Component, targetObj)

    // Looks the target up again; in editor mode it is cleared first. Without a target the error is logged and
    // targetObj stays empty, which tells the overrides to stop.
    virtual void Load(bool editorMode);
    virtual void Clear();
    virtual void ResetVoxelObject();

protected:
    void OnComponentStarted() override;

    VoxelObjBase* FindTarget();
};

} // namespace Krumbel
