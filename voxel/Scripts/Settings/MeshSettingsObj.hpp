#pragma once
// The mesh and collider options that many voxel objects share: what an emptied object becomes, how its collider is
// baked, and which mesher builds its mesh. Loaded as a data asset.

#include "engine/core/Asset.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Krumbel {

enum class EmptyAction { Destroy = 0, Deactive = 1, None = 2 };
enum class MeshCalculationType { Simple = 0, Parallel3 = 1 };

class MeshSettingsObj : public Engine::Asset {
public:
    EmptyAction emptyAction = EmptyAction::Destroy;
    bool useThreadedCollisionBaking = true;
    Engine::MeshColliderCookingOptions cookingOptions = Engine::MeshColliderCookingOptions::None;
    bool freezeRbWhileBaking = true;
    MeshCalculationType mesherType = MeshCalculationType::Simple;
    bool meshConstructionJob = true;

    ENGINE_FIELDS(Engine::Asset, emptyAction, useThreadedCollisionBaking, cookingOptions, freezeRbWhileBaking,
                  mesherType, meshConstructionJob)
};

} // namespace Krumbel
