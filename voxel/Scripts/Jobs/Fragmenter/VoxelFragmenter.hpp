#pragma once
// The fragmenter that turns a random share of the removed voxels into single cubes: it hands back only their
// positions.

#include "voxel/Scripts/Jobs/Fragmenter/FragmenterBase.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenterJob.hpp"

namespace Krumbel {

class VoxelFragmenter final : public FragmenterBase {
public:
    VoxelFragmenterJob fragmenterJob;
    Engine::NativeList<Engine::Vector3Int> outputFragments;

    explicit VoxelFragmenter(const VoxelData& data);
    ~VoxelFragmenter() override { Dispose(); }

    // fragmentData must be a VoxelFragmenterData, else InvalidOperationError before anything is copied.
    void StartFragmenting(const VoxelData& data, std::span<const int> removedVoxels,
                          const FragmenterData* fragmentData) override;
    // Never pieces: the positions of the picked voxels in output order (empty when none was picked).
    std::optional<std::vector<VoxelData>>
    CreateFragments(const VoxelData& data, std::optional<std::vector<Engine::Vector3>>& positions) override;
    bool UseVoxelFragments() const noexcept override { return true; }

protected:
    void DisposeAll() noexcept override;
};

} // namespace Krumbel
