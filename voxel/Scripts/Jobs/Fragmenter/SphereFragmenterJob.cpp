/*
 * Plans a number of pieces from the settings, then grows each from a randomly drawn remaining
 * cell. Every cell a piece takes leaves the indexed list, so no later piece can start from that
 * entry or take it again. Blocks and corner pairs are written in the same piece order, which is
 * how they are matched when cut.
 */
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenterJob.hpp"

#include "voxel/Scripts/Jobs/Fragmenter/FragmentBlocks.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/RemovedVoxelList.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/XorShift32.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Krumbel {

SphereFragmenterJob::Plan SphereFragmenterJob::PlanFor(int sphereMin, int sphereMax, float fragmentCover,
                                                       int remaining) noexcept {
    Plan plan{std::max(sphereMin, 0), std::max(sphereMax, 0), 0};
    if (plan.sphereMin > plan.sphereMax) std::swap(plan.sphereMin, plan.sphereMax);
    const float mean = (static_cast<float>(plan.sphereMin) + static_cast<float>(plan.sphereMax)) * 0.5f;
    // Radii 5 and 10 have a mean of 7.5, so 150 remaining voxels at a cover of 0.5 give 0.5 * 20 =
    // 10 pieces.
    const float count = fragmentCover * (static_cast<float>(remaining) / (mean > 0.f ? mean : 1.f));
    // Capping first keeps the cast below within int range. A count under 1, or one that is not a
    // number, fails both tests and leaves 0.
    if (count >= static_cast<float>(remaining))
        plan.count = remaining;
    else if (count >= 1.f)
        plan.count = static_cast<int>(count);
    return plan;
}

void SphereFragmenterJob::Execute() const {
    outputFragments.Clear();
    outputLengths.Clear();
    RemovedVoxelList remaining(removedVoxels, voxels);
    if (remaining.IsEmpty()) return;

    const Plan plan = PlanFor(sphereMin, sphereMax, fragmentCover, remaining.Length());
    const int lx = indexLength.x, ly = indexLength.y, lz = indexLength.z;
    XorShift32 random(seed);
    for (int piece = 0; piece < plan.count && !remaining.IsEmpty(); ++piece) {
        const auto drawn = static_cast<int>(random.NextBelow(static_cast<std::uint32_t>(remaining.Length())));
        const Engine::Vector3Int p = FragmentBlocks::To3D(remaining.At(drawn), lx, ly);
        const int r = random.NextRange(plan.sphereMin, plan.sphereMax);
        outputLengths.Add(p);

        int slices = 0;
        // The first slice always takes the drawn cell, whose distance is 0. With r = 4 the slice
        // at g = 3 can take nothing, as 9 > 4, so at most four slices of 5 * 5 cells are written.
        for (int g = 0; g <= r; ++g) {
            bool took = false;
            for (int i = 0; i <= r; ++i)
                for (int j = 0; j <= r; ++j) {
                    const int x = p.x + j, y = p.y + i, z = p.z + g;
                    // The squared offset is compared with the radius itself: pieces are octants of radius sqrt(r).
                    const std::int64_t distance = std::int64_t(j) * j + std::int64_t(i) * i + std::int64_t(g) * g;
                    const int cell = FragmentBlocks::To1D(x, y, z, lx, ly);
                    // Bounds come before Remove, because an x past the row would name a cell of
                    // the next one: with lx 4, (4,0,0) has the index of (0,1,0).
                    if (distance <= r && x < lx && y < ly && z < lz && remaining.Remove(cell)) {
                        outputFragments.Add(voxels[cell]);
                        took = true;
                    } else {
                        outputFragments.Add(Voxel::emptyVoxel);
                    }
                }
            ++slices;
            // The empty slice is counted before the loop ends, since its cells are already written
            // and the corners must describe them.
            if (!took) break;
        }
        outputLengths.Add({p.x + r + 1, p.y + r + 1, p.z + slices});
    }
    remaining.CopyRemainingTo(removedVoxels);
}

} // namespace Krumbel
