#pragma once
// One fragment pool entry of the voxel manager: the template to pre-instantiate and how many inactive copies the
// pool holds when full.

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

namespace Krumbel {

struct PooledFragments {
    Engine::Ref<Engine::SceneObject> poolTemplate;
    int instanceCount = 0;

    ENGINE_STRUCT_FIELDS(poolTemplate, instanceCount)
};

} // namespace Krumbel
