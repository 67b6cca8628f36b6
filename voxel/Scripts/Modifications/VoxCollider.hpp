#pragma once
// Turns the collisions of its scene object into destruction requests on the destructible voxel object it hits,
// sized by a fixed radius or by the collision speed.

#include "voxel/Scripts/Jobs/Destructors/DestructionType.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/ContactListener.hpp"

namespace Krumbel {

class VoxCollider : public Engine::Component, public Engine::IContactListener {
public:
    float minCollisionRelative = 1.f;
    float destructionRadius = 10.f;
    bool useRelativeVelocity = false;
    bool useObjScale = false;
    DestructionType destructionType = DestructionType::Sphere;

    ENGINE_FIELDS(Engine::Component, minCollisionRelative, destructionRadius, useRelativeVelocity, useObjScale,
                  destructionType)

    void OnCollisionEnter(const Engine::Collision& collision) override;

    // With useRelativeVelocity the radius is this share of the collision speed, times destructionRadius.
    static constexpr float relativeVelocityFactor = 0.1f;
};

} // namespace Krumbel
