/*
 * Keeps private copies of the cells and hits, so a job reads these and not the caller's data. Each
 * start waits for the last job before refilling them.
 */
#include "voxel/Scripts/Jobs/Fragmenter/FragmenterBase.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"

namespace Krumbel {

FragmenterBase::FragmenterBase(const VoxelData& data)
    : removedVoxels(Engine::Allocator::Persistent),
      voxels(data.voxels.Length(), Engine::Allocator::Persistent, Engine::NativeArrayOptions::ClearMemory) {}

bool FragmenterBase::CopyInputs(const VoxelData& data, std::span<const int> hits) {
    if (dataDisposed()) return false;
    handle.Complete();
    voxels.CopyFrom(data.voxels);
    removedVoxels.Clear();
    removedVoxels.AddRange(hits);
    return true;
}

// Derived classes call this first, so the wait here also covers the output lists they release
// afterwards.
void FragmenterBase::DisposeAll() noexcept {
    CompleteQuietly(handle);
    removedVoxels.Dispose();
    voxels.Dispose();
}

} // namespace Krumbel
