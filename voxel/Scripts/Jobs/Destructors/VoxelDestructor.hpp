#pragma once
// The shape-test wrapper of a voxel object: one job per request on one worker, listing the grid cells inside a
// sphere, box or capsule into a list it owns. Made for one grid size; released once.

#include "voxel/Scripts/Data/VoxelJob.hpp"
#include "voxel/Scripts/Interfaces/IDestructor.hpp"
#include "voxel/Scripts/Jobs/Destructors/CubeDestructorJob.hpp"
#include "voxel/Scripts/Jobs/Destructors/LineDestructorJob.hpp"
#include "voxel/Scripts/Jobs/Destructors/SphereDestructorJob.hpp"

#include "engine/core/Vector3Int.hpp"
#include "engine/jobs/JobHandle.hpp"
#include "engine/jobs/NativeList.hpp"

namespace Krumbel {

class VoxelDestructor final : public VoxelJob, public IDestructor {
public:
    explicit VoxelDestructor(Engine::Vector3Int gridLength);
    ~VoxelDestructor() override { Dispose(); }

    // Waits for the previous test before clearing its output; a disposed wrapper schedules nothing.
    void Prepare(const DestructionData& data) override;
    Engine::NativeList<int>::View GetData() override;
    bool isFinished() const noexcept override { return _handle.IsCompleted(); }
    void Dispose() noexcept override { VoxelJob::Dispose(); }

    int length() const noexcept { return _length; }

protected:
    void DisposeAll() noexcept override;

private:
    SphereDestructorJob _sphereJob;
    CubeDestructorJob _cubeJob;
    LineDestructorJob _lineJob;
    Engine::JobHandle _handle;
    int _length;
    Engine::NativeList<int> _outputIndex;
};

} // namespace Krumbel
