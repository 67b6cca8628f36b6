/*
 * Turns one value of the engine's global random source into a seed.
 */
#include "voxel/Scripts/Jobs/Fragmenter/XorShift32.hpp"

#include "engine/core/Random.hpp"

namespace Krumbel {

std::uint32_t XorShift32::NewSeed() {
    return SeedFromValue(Engine::Random::value());
}

} // namespace Krumbel
