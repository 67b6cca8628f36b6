#pragma once
// Collider: the base of every collision shape on a scene object. Colliders of an object and its children under one
// PhysicsBody form that body's compound; colliders without a body are static. Triggers report overlaps only.

#include "engine/core/Bounds.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/PhysicsMaterial.hpp"
#include "engine/physics/PhysicsTypes.hpp"

#include <cstdint>
#include <memory>

namespace Engine {

class Mesh;
class PhysicsBody;

// What a collider describes, in its own object's space before the transform's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size;      // box
    float radius = 0;  // sphere, capsule
    float height = 0;  // capsule, end to end
    int direction = 1; // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<Mesh> mesh;
    bool convex = false;
    MeshColliderCookingOptions cookingOptions = MeshColliderCookingOptions::None;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    std::shared_ptr<PhysicsMaterial> sharedMaterial;
    ENGINE_FIELDS(Component, isTrigger, sharedMaterial)

    // The body this collider moves with: the first body on its object or an ancestor; nullptr when static.
    PhysicsBody* attachedBody() const;
    // World-space box around the collider.
    virtual Bounds bounds() const;
    virtual ColliderShape shape() const = 0;

protected:
    void OnComponentEnabled() override;
    void OnComponentDisabled() override;
    // Local-space box around the shape (before scale).
    virtual Bounds LocalBounds() const;
};

} // namespace Engine
