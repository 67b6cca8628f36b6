#pragma once
// Turns a finished labelling into detached pieces on a worker thread: cuts every component that lost its anchor
// out of a copy of the object's cells, ready to become voxel objects of their own.

#include "voxel/Scripts/Data/VoxelJob.hpp"
#include "voxel/Scripts/Jobs/Isolator/IsolationProcessorJob.hpp"

#include "engine/core/Vector3.hpp"
#include "engine/jobs/JobHandle.hpp"

#include <optional>
#include <vector>

namespace Krumbel {

class VoxelData;

class IsolationProcessor final : public VoxelJob {
public:
    // Cells are only ever emptied after this copy is taken, so it holds the current voxel of every filled cell.
    Engine::NativeArray<Voxel> voxels;
    Engine::NativeList<Voxel> outputFragments;
    Engine::NativeList<Engine::Vector3Int> outputLengths;
    Engine::NativeList<int> checkedLabels;
    IsolationProcessorJob processorJob;
    Engine::JobHandle handle;

    explicit IsolationProcessor(const VoxelData& data);
    ~IsolationProcessor() override { Dispose(); }

    // Schedules the piece job over the labels, which must stay unchanged until it has completed. Does nothing once
    // released.
    void ProcessIsolationData(Engine::NativeArray<IsolationLabel>::ReadOnly labels);
    bool ProcessorCompleted() const noexcept { return handle.IsCompleted(); }
    // None when no piece was found, else one voxel data per piece (with a copy of the palette) and its minimum
    // corner in positions. Waits for the job.
    std::optional<std::vector<VoxelData>> CreateFragments(const VoxelData& data,
                                                          std::optional<std::vector<Engine::Vector3>>& positions);

protected:
    void DisposeAll() noexcept override;
};

} // namespace Krumbel
