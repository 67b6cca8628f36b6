/*
 * Checks how two materials in contact merge their friction and bounciness into one value. A table
 * runs pairs of combine modes through both properties, and a second test covers colliders that
 * have no material.
 */
#include "engine/physics/PhysicsMaterial.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(PhysicsMaterial, CombineModesTable) {
    using M = PhysicMaterialCombine;
    struct Case {
        M a, b;
        float x, y, expected;
    };
    const Case cases[] = {
        {M::Average, M::Average, 0.2f, 0.6f, 0.4f},
        {M::Minimum, M::Minimum, 0.2f, 0.6f, 0.2f},
        {M::Multiply, M::Multiply, 0.5f, 0.6f, 0.3f},
        {M::Maximum, M::Maximum, 0.2f, 0.6f, 0.6f},
        // The later mode of Average < Minimum < Multiply < Maximum wins, whichever side has it.
        {M::Average, M::Minimum, 0.2f, 0.6f, 0.2f},
        {M::Minimum, M::Average, 0.2f, 0.6f, 0.2f},
        {M::Minimum, M::Multiply, 0.5f, 0.6f, 0.3f},
        {M::Multiply, M::Maximum, 0.2f, 0.6f, 0.6f},
        {M::Maximum, M::Average, 0.2f, 0.6f, 0.6f},
    };
    // Friction and bounciness get the same modes and numbers, so one expected value serves both:
    // Multiply with 0.5 and 0.6 gives 0.3 for each.
    for (const Case& c : cases) {
        PhysicsMaterial first, second;
        first.frictionCombine = first.bounceCombine = c.a;
        second.frictionCombine = second.bounceCombine = c.b;
        first.dynamicFriction = first.bounciness = c.x;
        second.dynamicFriction = second.bounciness = c.y;
        EXPECT_NEAR(PhysicsMaterial::CombinedFriction(&first, &second), c.expected, 1e-6f)
            << static_cast<int>(c.a) << "/" << static_cast<int>(c.b);
        EXPECT_NEAR(PhysicsMaterial::CombinedBounciness(&first, &second), c.expected, 1e-6f);
    }
}

TEST(PhysicsMaterial, MissingMaterialActsAsTheDefault) {
    PhysicsMaterial slippery;
    slippery.dynamicFriction = 0.f;
    slippery.frictionCombine = PhysicMaterialCombine::Minimum;
    // A result of 0 needs Minimum to win over the default's mode; averaging with a default above
    // zero would give more than 0.
    EXPECT_FLOAT_EQ(PhysicsMaterial::CombinedFriction(&slippery, nullptr), 0.f);
    EXPECT_FLOAT_EQ(PhysicsMaterial::CombinedFriction(nullptr, nullptr), PhysicsMaterial().dynamicFriction);
}

} // namespace
} // namespace Engine
