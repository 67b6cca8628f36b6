#pragma once
// What a collider bake job needs to know about one mesh: its instance id, whether to bake a convex hull, and the
// cooking flags of the collider that will use the result.

#include "engine/physics/PhysicsTypes.hpp"

#include <cstdint>

namespace Krumbel {

struct MeshBakeInformation {
    std::int32_t InstanceID = 0;
    std::uint8_t Convex = 0; // 1: convex hull, 0: triangle mesh
    Engine::MeshColliderCookingOptions CookingOptions = Engine::MeshColliderCookingOptions::None;

    constexpr MeshBakeInformation() noexcept = default;
    constexpr MeshBakeInformation(std::int32_t instanceId, std::uint8_t convex,
                                  Engine::MeshColliderCookingOptions cookingOptions) noexcept
        : InstanceID(instanceId), Convex(convex), CookingOptions(cookingOptions) {}
};

} // namespace Krumbel
