#pragma once
// What the three fragmenters share: the copies of the object's cells and hit list that their job reads, its
// handle, and starting and polling it.

#include "voxel/Scripts/Data/Voxel.hpp"
#include "voxel/Scripts/Data/VoxelJob.hpp"
#include "voxel/Scripts/Interfaces/IFragmenter.hpp"

#include "engine/jobs/JobHandle.hpp"
#include "engine/jobs/JobSystem.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeList.hpp"

namespace Krumbel {

class FragmenterBase : public VoxelJob, public IFragmenter {
public:
    Engine::JobHandle handle;
    Engine::NativeList<int> removedVoxels;
    Engine::NativeArray<Voxel> voxels; // sized to the grid the wrapper was built on, zero-filled

    bool IsFinished() const noexcept override { return handle.IsCompleted(); }
    void Dispose() noexcept override { VoxelJob::Dispose(); }

protected:
    explicit FragmenterBase(const VoxelData& data);

    // Waits for a running job (it reads what is about to be overwritten), then copies the cells and hits; false
    // once the wrapper was released. The data must have the grid the wrapper was built on.
    bool CopyInputs(const VoxelData& data, std::span<const int> hits);
    template <Engine::Job J>
    void Schedule(const J& job) {
        handle = Engine::JobSystem::Schedule(job);
    }
    void DisposeAll() noexcept override;
};

} // namespace Krumbel
