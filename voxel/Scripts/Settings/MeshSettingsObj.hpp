#pragma once
// The mesh and collider options that many voxel objects share: what an emptied object becomes, how its collider is
// baked, and which mesher builds its mesh. Loaded as a data asset.

#include "engine/core/Asset.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Krumbel {

enum class EmptyAction { Destroy = 0, Deactive = 1, None = 2 };
enum class MeshCalculationType { Simple = 0, Parallel3 = 1 };

class MeshSettingsObj : public Engine::Asset {
public:
    EmptyAction emptyAction = EmptyAction::Destroy;
    bool useThreadedCollisionBaking = true;
    bool freezeRbWhileBaking = true;
    MeshCalculationType mesherType = MeshCalculationType::Simple;
    bool meshConstructionJob = true;

    ENGINE_FIELDS(Engine::Asset, emptyAction, useThreadedCollisionBaking, freezeRbWhileBaking, mesherType,
                  meshConstructionJob)
};

} // namespace Krumbel
