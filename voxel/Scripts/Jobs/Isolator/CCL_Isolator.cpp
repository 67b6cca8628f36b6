/*
 * Labels a private copy of the voxels on a worker, so the object's own cells are not read while
 * the job runs. The buffers are allocated and bound to the job once, in the constructor; each
 * Begin refreshes the copy and schedules, and GetResults waits before handing out a read-only view
 * of the labels.
 */
#include "voxel/Scripts/Jobs/Isolator/CCL_Isolator.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"

#include "engine/jobs/JobSystem.hpp"

namespace Krumbel {

CCL_Isolator::CCL_Isolator(IsolationOrigin origin, const VoxelData& data)
    : voxelNative(data.voxels.Length(), Engine::Allocator::Persistent, Engine::NativeArrayOptions::ClearMemory),
      labelingNative(data.voxels.Length(), Engine::Allocator::Persistent, Engine::NativeArrayOptions::ClearMemory) {
    cclJob.length = data.length;
    cclJob.inputVoxels = voxelNative;
    cclJob.labeling = labelingNative;
    cclJob.originType = origin;
}

void CCL_Isolator::Begin(const VoxelData& data) {
    if (dataDisposed()) return;
    // A running labelling reads the copy that is about to be overwritten.
    handle.Complete();
    voxelNative.CopyFrom(data.voxels);
    handle = Engine::JobSystem::Schedule(cclJob);
}

Engine::NativeArray<IsolationLabel>::ReadOnly CCL_Isolator::GetResults() {
    handle.Complete();
    return labelingNative;
}

void CCL_Isolator::DisposeAll() noexcept {
    // Has to come first, because a running job still uses both arrays.
    CompleteQuietly(handle);
    voxelNative.Dispose();
    labelingNative.Dispose();
}

} // namespace Krumbel
