#pragma once
// MeshCollider: collision against a mesh's triangles, or its convex hull when convex. A shape baked beforehand
// with Physics::BakeMesh for the same mesh, convexity and cooking options is reused instead of built again.

#include "engine/physics/Collider.hpp"
#include "engine/render/Mesh.hpp"

namespace Engine {

class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;
    MeshColliderCookingOptions cookingOptions =
        MeshColliderCookingOptions::CookForFasterSimulation | MeshColliderCookingOptions::EnableMeshCleaning |
        MeshColliderCookingOptions::WeldColocatedVertices | MeshColliderCookingOptions::UseFastMidphase;
    ENGINE_FIELDS(Collider, sharedMesh, convex, cookingOptions)

    ColliderShape shape() const override;
};

} // namespace Engine
