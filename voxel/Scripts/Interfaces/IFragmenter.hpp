#pragma once
// What a destructible object drives to turn removed voxels into loose pieces: start a job on copies of its cells
// and hits, poll it, then take either whole pieces with positions or bare positions of single voxels.

#include "engine/core/Vector3.hpp"

#include <optional>
#include <span>
#include <vector>

namespace Krumbel {

class VoxelData;
struct FragmenterData;

class IFragmenter {
public:
    virtual ~IFragmenter() = default;

    // Copies the cells and the hit list, then schedules the job; fragmentData is the fragmenter's settings record.
    virtual void StartFragmenting(const VoxelData& data, std::span<const int> removedVoxels,
                                  const FragmenterData* fragmentData) = 0;
    virtual bool IsFinished() const noexcept = 0;
    // The pieces (none when there are no whole pieces) with their positions in cell coordinates; data only lends
    // its palette. Waits for the job.
    virtual std::optional<std::vector<VoxelData>>
    CreateFragments(const VoxelData& data, std::optional<std::vector<Engine::Vector3>>& positions) = 0;
    // Whether the positions stand for single voxels.
    virtual bool UseVoxelFragments() const noexcept = 0;
    virtual void Dispose() noexcept = 0;
};

} // namespace Krumbel
