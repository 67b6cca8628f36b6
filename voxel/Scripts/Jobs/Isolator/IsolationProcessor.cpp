/*
 * Owns the buffers of the piece job and turns its output into voxel data. The constructor copies
 * the cells and binds the views once; ProcessIsolationData supplies the labels and schedules the
 * job, and CreateFragments waits for it and cuts the blocks apart. Each run of the job clears the
 * output lists, so pieces have to be fetched before the next one is scheduled.
 */
#include "voxel/Scripts/Jobs/Isolator/IsolationProcessor.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/FragmentBlocks.hpp"

#include "engine/jobs/JobSystem.hpp"

namespace Krumbel {

IsolationProcessor::IsolationProcessor(const VoxelData& data)
    : voxels(data.voxels.AsSpan(), Engine::Allocator::Persistent), outputFragments(Engine::Allocator::Persistent),
      outputLengths(Engine::Allocator::Persistent), checkedLabels(Engine::Allocator::Persistent) {
    processorJob.voxels = voxels;
    processorJob.outputFragments = outputFragments;
    processorJob.outputLengths = outputLengths;
    processorJob.checkedLabels = checkedLabels;
    processorJob.indexLength = {data.length.x, data.length.y};
}

void IsolationProcessor::ProcessIsolationData(Engine::NativeArray<IsolationLabel>::ReadOnly labels) {
    if (dataDisposed()) return;
    // An earlier run may still be writing the shared lists.
    handle.Complete();
    processorJob.isolationData = labels;
    handle = Engine::JobSystem::Schedule(processorJob);
}

std::optional<std::vector<VoxelData>>
IsolationProcessor::CreateFragments(const VoxelData& data, std::optional<std::vector<Engine::Vector3>>& positions) {
    handle.Complete();
    positions.reset();
    // Each piece adds two corners to outputLengths, so half its length is the number of pieces.
    if (outputLengths.Length() / 2 == 0) return std::nullopt;
    return FragmentBlocks::Cut(outputFragments, outputLengths, data.palette, positions);
}

void IsolationProcessor::DisposeAll() noexcept {
    CompleteQuietly(handle);
    voxels.Dispose();
    outputFragments.Dispose();
    outputLengths.Dispose();
    checkedLabels.Dispose();
}

} // namespace Krumbel
