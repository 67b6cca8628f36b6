#pragma once
// The isolation wrapper of a voxel object: copies the object's cells and labels them on a worker thread, so the
// object can find and remove the parts that lost contact with its anchoring face.

#include "voxel/Scripts/Data/VoxelJob.hpp"
#include "voxel/Scripts/Interfaces/IVoxIsolation.hpp"
#include "voxel/Scripts/Jobs/Isolator/CCL_Job.hpp"

#include "engine/jobs/JobHandle.hpp"

namespace Krumbel {

class CCL_Isolator final : public VoxelJob, public IVoxIsolation {
public:
    CCL_Job cclJob;
    Engine::JobHandle handle;
    Engine::NativeArray<Voxel> voxelNative;             // zero-filled until the first Begin
    Engine::NativeArray<IsolationLabel> labelingNative; // zero-filled until the first labelling

    CCL_Isolator(IsolationOrigin origin, const VoxelData& data);
    ~CCL_Isolator() override { Dispose(); }

    // Does nothing once released. The data must have the grid the wrapper was built on.
    void Begin(const VoxelData& data) override;
    bool IsFinished() const noexcept override { return handle.IsCompleted(); }
    Engine::NativeArray<IsolationLabel>::ReadOnly GetResults() override;

protected:
    void DisposeAll() noexcept override;
};

} // namespace Krumbel
