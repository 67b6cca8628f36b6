#pragma once
// PhysicsMaterial: friction and bounciness of a collider's surface and how they combine with the other surface's;
// when two modes differ, the one later in Average < Minimum < Multiply < Maximum wins.

#include "engine/core/Asset.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {

class PhysicsMaterial : public Asset {
public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
    ENGINE_FIELDS(Asset, dynamicFriction, staticFriction, bounciness, frictionCombine, bounceCombine)

    // The mode two surfaces use together.
    static PhysicMaterialCombine Resolve(PhysicMaterialCombine a, PhysicMaterialCombine b) noexcept;
    static float Combine(PhysicMaterialCombine mode, float a, float b) noexcept;
    // Combined friction and bounciness of a contact; a missing material is the default one.
    static float CombinedFriction(const PhysicsMaterial* a, const PhysicsMaterial* b) noexcept;
    static float CombinedBounciness(const PhysicsMaterial* a, const PhysicsMaterial* b) noexcept;
};

} // namespace Engine
