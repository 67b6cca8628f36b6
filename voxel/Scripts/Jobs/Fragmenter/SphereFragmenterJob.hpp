#pragma once
// Cuts small rounded pieces out of the removed voxels: from random removed cells, octants of random radius that
// grow towards +x, +y and +z slice by slice while a slice still takes an unclaimed voxel.

#include "voxel/Scripts/Data/Voxel.hpp"

#include "engine/core/Vector3Int.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeList.hpp"

#include <cstdint>

namespace Krumbel {

struct SphereFragmenterJob {
    Engine::NativeList<int>::View removedVoxels;
    Engine::NativeArray<Voxel>::ReadOnly voxels;
    Engine::NativeList<Voxel>::View outputFragments;
    Engine::NativeList<Engine::Vector3Int>::View outputLengths;
    std::uint32_t seed = 0;
    int sphereMin = 0;
    int sphereMax = 0;
    float fragmentCover = 0.f;
    Engine::Vector3Int indexLength; // lx, ly, lz

    void Execute() const;

    struct Plan {
        int sphereMin;
        int sphereMax;
        int count;
    };
    // Settings that would never end or divide by zero made safe: radii at least 0 and in order, a cover that is not
    // a number taken as 0, and a mean radius of 0 counted as one voxel per piece. The count never exceeds
    // remaining, since every piece takes at least its own voxel.
    static Plan PlanFor(int sphereMin, int sphereMax, float fragmentCover, int remaining) noexcept;
};

} // namespace Krumbel
