/*
 * Works out the friction and bounciness of a contact from the materials of its two sides. Each
 * side names a combine mode; Resolve picks the stronger one and Combine applies it to both values.
 * A missing material is replaced by a shared default-constructed one, so null is valid on either
 * side.
 */
#include "engine/physics/PhysicsMaterial.hpp"

#include "engine/core/TypeRegistry.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_ASSET(PhysicsMaterial);

namespace {

// Ranks the modes explicitly, so the result does not depend on the enum's own values.
int Priority(PhysicMaterialCombine mode) noexcept {
    switch (mode) {
    case PhysicMaterialCombine::Average:
        return 0;
    case PhysicMaterialCombine::Minimum:
        return 1;
    case PhysicMaterialCombine::Multiply:
        return 2;
    case PhysicMaterialCombine::Maximum:
        return 3;
    }
    return 0;
}

const PhysicsMaterial& Default() {
    static const PhysicsMaterial material;
    return material;
}

} // namespace

// Average against Minimum gives Minimum, so values 0.6 and 0.2 combine to 0.2 instead of 0.4. The
// argument order does not matter.
PhysicMaterialCombine PhysicsMaterial::Resolve(PhysicMaterialCombine a, PhysicMaterialCombine b) noexcept {
    return Priority(a) >= Priority(b) ? a : b;
}

float PhysicsMaterial::Combine(PhysicMaterialCombine mode, float a, float b) noexcept {
    switch (mode) {
    case PhysicMaterialCombine::Average:
        return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum:
        return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
        return a * b;
    case PhysicMaterialCombine::Maximum:
        return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

float PhysicsMaterial::CombinedFriction(const PhysicsMaterial* a, const PhysicsMaterial* b) noexcept {
    const PhysicsMaterial& first = a ? *a : Default();
    const PhysicsMaterial& second = b ? *b : Default();
    return Combine(Resolve(first.frictionCombine, second.frictionCombine), first.dynamicFriction,
                   second.dynamicFriction);
}

float PhysicsMaterial::CombinedBounciness(const PhysicsMaterial* a, const PhysicsMaterial* b) noexcept {
    const PhysicsMaterial& first = a ? *a : Default();
    const PhysicsMaterial& second = b ? *b : Default();
    // Values above one can be entered, so the result is limited: Maximum of 1.5 and 0.5 yields 1.
    return std::clamp(Combine(Resolve(first.bounceCombine, second.bounceCombine), first.bounciness, second.bounciness),
                      0.f, 1.f);
}

} // namespace Engine
