#pragma once
// A timed charge for the sandbox: once its delay has passed it asks every destructible voxel object within its
// radius for a sphere (or box) destruction at its position, then removes itself.

#include "voxel/Scripts/Jobs/Destructors/DestructionType.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Krumbel {

class Explosive : public Engine::Component {
public:
    float explosionDelay = 0.f;   // seconds
    float explosionTime = 0.f;    // seconds of game time
    float explosionRadius = 10.f; // world units
    float explosionForce = 20.f;  // voxel cells
    DestructionType destructionType = DestructionType::Sphere;

    ENGINE_FIELDS(Engine::Component, explosionDelay, explosionTime, explosionRadius, explosionForce, destructionType)

protected:
    void OnComponentStarted() override;
    void OnComponentUpdate() override;
};

} // namespace Krumbel
