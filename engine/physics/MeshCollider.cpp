/*
 * Describes the collider to the physics code as plain shape data, built afresh from its fields on
 * each call.
 */
#include "engine/physics/MeshCollider.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(MeshCollider);

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    // A destroyed mesh is passed on as null.
    s.mesh = sharedMesh && sharedMesh->IsAlive() ? sharedMesh : nullptr;
    s.convex = convex;
    s.cookingOptions = cookingOptions;
    return s;
}

} // namespace Engine
