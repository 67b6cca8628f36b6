/*
 * Copies the inputs, runs one job over them and cuts its single block into voxel data. The job is
 * wired to the lists once, at construction; later starts only refill the inputs.
 */
#include "voxel/Scripts/Jobs/Fragmenter/SingleFragmenter.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/FragmentBlocks.hpp"

namespace Krumbel {

SingleFragmenter::SingleFragmenter(const VoxelData& data)
    : FragmenterBase(data), outputFragments(Engine::Allocator::Persistent),
      outputLengths(Engine::Allocator::Persistent) {
    fragmenterJob.removedVoxels = removedVoxels;
    fragmenterJob.voxels = voxels;
    fragmenterJob.outputFragments = outputFragments;
    fragmenterJob.outputLengths = outputLengths;
    fragmenterJob.indexLength = {data.length.x, data.length.y};
}

// After release CopyInputs returns false and no job is scheduled.
void SingleFragmenter::StartFragmenting(const VoxelData& data, std::span<const int> hits, const FragmenterData*) {
    if (CopyInputs(data, hits)) Schedule(fragmenterJob);
}

std::optional<std::vector<VoxelData>>
SingleFragmenter::CreateFragments(const VoxelData& data, std::optional<std::vector<Engine::Vector3>>& positions) {
    handle.Complete();
    // Reset first, so a call without a piece leaves no positions from an earlier one.
    positions.reset();
    // The job writes one corner pair, or none when no hit was an active cell.
    if (outputLengths.Length() / 2 != 1) return std::nullopt;
    return FragmentBlocks::Cut(outputFragments, outputLengths, data.palette, positions);
}

void SingleFragmenter::DisposeAll() noexcept {
    FragmenterBase::DisposeAll();
    outputFragments.Dispose();
    outputLengths.Dispose();
}

} // namespace Krumbel
