/*
 * Draws a seeded random share of the removed voxels without replacement: each drawn entry goes to
 * outputVoxels as a grid position and leaves the working list, and what is left is written back to
 * removedVoxels at the end. When there is nothing to draw, the early returns leave the output
 * empty and skip the write-back.
 */
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenterJob.hpp"

#include "voxel/Scripts/Jobs/Fragmenter/FragmentBlocks.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/RemovedVoxelList.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/XorShift32.hpp"

#include <algorithm>
#include <cmath>

namespace Krumbel {

float VoxelFragmenterJob::ClampCover(float cover) noexcept {
    // std::clamp would pass a NaN through, and CountFor would then cast it to int, which is
    // undefined.
    return std::isnan(cover) ? 0.f : std::clamp(cover, 0.f, 1.f);
}

// With cover 0.5, 5 voxels give 2.5 and so 2, while 7 give 3.5 and so 4.
int VoxelFragmenterJob::CountFor(float cover, int remaining) noexcept {
    // nearbyint follows the default rounding mode, which is to nearest with ties to even.
    const float count = std::nearbyint(ClampCover(cover) * static_cast<float>(remaining));
    // A large count can grow when converted to float: 16777219 becomes 16777220, so full cover
    // would ask for one voxel too many.
    return std::min(static_cast<int>(count), remaining);
}

void VoxelFragmenterJob::Execute() {
    outputVoxels.Clear();
    RemovedVoxelList remaining(removedVoxels, voxels);
    if (remaining.IsEmpty()) return;

    cover = ClampCover(cover);
    const int count = CountFor(cover, remaining.Length());
    if (count < 1) return;
    XorShift32 random(seed);
    for (int k = 0; k < count; ++k) {
        const auto drawn = static_cast<int>(random.NextBelow(static_cast<std::uint32_t>(remaining.Length())));
        outputVoxels.Add(FragmentBlocks::To3D(remaining.At(drawn), indexLength.x, indexLength.y));
        remaining.RemoveAt(drawn);
    }
    remaining.CopyRemainingTo(removedVoxels);
}

} // namespace Krumbel
