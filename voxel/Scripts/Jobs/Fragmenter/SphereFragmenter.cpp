/*
 * Checks the settings, copies the inputs and hands the job plain numbers and a new seed, then cuts
 * whatever blocks the job wrote into voxel data. All starts share the same two output lists, which
 * the job clears before it writes.
 */
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenter.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/FragmentBlocks.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenterData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/XorShift32.hpp"

#include "engine/core/Errors.hpp"

namespace Krumbel {

SphereFragmenter::SphereFragmenter(const VoxelData& data)
    : FragmenterBase(data), outputFragments(Engine::Allocator::Persistent),
      outputLengths(Engine::Allocator::Persistent) {
    fragmenterJob.removedVoxels = removedVoxels;
    fragmenterJob.voxels = voxels;
    fragmenterJob.outputFragments = outputFragments;
    fragmenterJob.outputLengths = outputLengths;
    fragmenterJob.indexLength = data.length;
}

void SphereFragmenter::StartFragmenting(const VoxelData& data, std::span<const int> hits,
                                        const FragmenterData* fragmentData) {
    const auto* settings = dynamic_cast<const SphereFragmenterData*>(fragmentData);
    // A null pointer fails the cast too, so missing settings throw just as settings of another
    // kind do, even after release.
    if (!settings) throw Engine::InvalidOperationError("");
    if (!CopyInputs(data, hits)) return;
    // The values are copied into the job, so the settings object need not outlive this call.
    fragmenterJob.sphereMin = settings->minSphereRadius;
    fragmenterJob.sphereMax = settings->maxSphereRadius;
    fragmenterJob.fragmentCover = settings->fragmentCover;
    fragmenterJob.seed = XorShift32::NewSeed();
    Schedule(fragmenterJob);
}

std::optional<std::vector<VoxelData>>
SphereFragmenter::CreateFragments(const VoxelData& data, std::optional<std::vector<Engine::Vector3>>& positions) {
    handle.Complete();
    positions.reset();
    // The job adds two corners per piece. No pair means that no hit was active or that the planned
    // count came to 0, and positions then stays empty.
    if (outputLengths.Length() / 2 == 0) return std::nullopt;
    return FragmentBlocks::Cut(outputFragments, outputLengths, data.palette, positions);
}

// The base waits for the job, which writes to these two lists, so it must come first.
void SphereFragmenter::DisposeAll() noexcept {
    FragmenterBase::DisposeAll();
    outputFragments.Dispose();
    outputLengths.Dispose();
}

} // namespace Krumbel
