/*
 * Plain enums and mask helpers that the physics code passes around. A scoped enum has no bitwise
 * operators, so the mask types get the ones defined here, each working through a cast to the
 * 32-bit integer and back. Complements are cut to the defined bits, so a result can still be
 * compared with the named values.
 */
#pragma once
// The small vocabulary of the physics module: force modes, freeze flags, detection modes, interpolation, how
// queries treat triggers, mesh cooking flags and how two materials combine.

#include <cstdint>

namespace Engine {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// The combined values are sums of the single bits: 2 + 4 + 8 = 14, 16 + 32 + 64 = 112 and 14 + 112
// = 126.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) noexcept {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) noexcept {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// Without the cut to 126 the unused high bits would come out set. ~FreezePosition is ~14 & 126 =
// 112, which is FreezeRotation.
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) noexcept {
    return static_cast<RigidbodyConstraints>(~static_cast<std::uint32_t>(a) & 126u);
}
// One shared bit is enough, so a combined flag matches on a part of it: FreezePositionX against
// FreezePosition is 2 & 14 = 2, hence true.
constexpr bool HasFlag(RigidbodyConstraints mask, RigidbodyConstraints flag) noexcept {
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(flag)) != 0;
}

// Numbered differently from the 3D flags (X is 1 here and 2 there), so values must not be cast
// between the two types.
enum class RigidbodyConstraints2D : std::uint32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) noexcept {
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) noexcept {
    return static_cast<RigidbodyConstraints2D>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// Cut to the three bits in use: ~4 & 7 = 3, which is FreezePosition.
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) noexcept {
    return static_cast<RigidbodyConstraints2D>(~static_cast<std::uint32_t>(a) & 7u);
}

enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

enum class MeshColliderCookingOptions : std::uint32_t {
    None = 0,
    CookForFasterSimulation = 2,
    EnableMeshCleaning = 4,
    WeldColocatedVertices = 8,
    UseFastMidphase = 16,
};

constexpr MeshColliderCookingOptions operator|(MeshColliderCookingOptions a, MeshColliderCookingOptions b) noexcept {
    return static_cast<MeshColliderCookingOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(MeshColliderCookingOptions options, MeshColliderCookingOptions flag) noexcept {
    return (static_cast<std::uint32_t>(options) & static_cast<std::uint32_t>(flag)) != 0;
}

// Multiply has a lower number than Minimum although it outranks it when two materials differ, so
// comparing the numbers does not give the winning mode.
enum class PhysicMaterialCombine { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

} // namespace Engine
