/*
 * Runs a job that yields grid points instead of blocks of cells, and turns them into float
 * positions. The result is therefore in positions alone, and no voxel data is made.
 */
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenter.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenterData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/XorShift32.hpp"

#include "engine/core/Errors.hpp"

namespace Krumbel {

VoxelFragmenter::VoxelFragmenter(const VoxelData& data)
    : FragmenterBase(data), outputFragments(Engine::Allocator::Persistent) {
    fragmenterJob.removedVoxels = removedVoxels;
    fragmenterJob.voxels = voxels;
    fragmenterJob.outputVoxels = outputFragments;
    fragmenterJob.indexLength = {data.length.x, data.length.y};
}

void VoxelFragmenter::StartFragmenting(const VoxelData& data, std::span<const int> hits,
                                       const FragmenterData* fragmentData) {
    const auto* settings = dynamic_cast<const VoxelFragmenterData*>(fragmentData);
    // Thrown before the inputs are copied, so a wrong or null settings record leaves the previous
    // run's data as it was.
    if (!settings) throw Engine::InvalidOperationError("");
    if (!CopyInputs(data, hits)) return;
    fragmenterJob.cover = settings->cover;
    // Each start takes a new seed, so equal hits need not give equal output.
    fragmenterJob.seed = XorShift32::NewSeed();
    Schedule(fragmenterJob);
}

std::optional<std::vector<VoxelData>>
VoxelFragmenter::CreateFragments(const VoxelData&, std::optional<std::vector<Engine::Vector3>>& positions) {
    // The job fills outputFragments, so it must end before the list is measured and read.
    handle.Complete();
    std::vector<Engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(outputFragments.Length()));
    for (const Engine::Vector3Int& p : outputFragments)
        points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    // Set even when there are no points, so the caller gets an empty vector and not an empty
    // optional.
    positions = std::move(points);
    return std::nullopt;
}

void VoxelFragmenter::DisposeAll() noexcept {
    FragmenterBase::DisposeAll();
    outputFragments.Dispose();
}

} // namespace Krumbel
