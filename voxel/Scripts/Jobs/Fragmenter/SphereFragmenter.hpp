#pragma once
// The fragmenter that cuts several small rounded pieces at random places out of the removed voxels; the rest of
// them vanish.

#include "voxel/Scripts/Jobs/Fragmenter/FragmenterBase.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenterJob.hpp"

namespace Krumbel {

class SphereFragmenter final : public FragmenterBase {
public:
    SphereFragmenterJob fragmenterJob;
    Engine::NativeList<Voxel> outputFragments;
    Engine::NativeList<Engine::Vector3Int> outputLengths;

    explicit SphereFragmenter(const VoxelData& data);
    ~SphereFragmenter() override { Dispose(); }

    // fragmentData must be a SphereFragmenterData, else InvalidOperationError before anything is copied. The seed
    // comes from the engine's global random value.
    void StartFragmenting(const VoxelData& data, std::span<const int> removedVoxels,
                          const FragmenterData* fragmentData) override;
    std::optional<std::vector<VoxelData>>
    CreateFragments(const VoxelData& data, std::optional<std::vector<Engine::Vector3>>& positions) override;
    bool UseVoxelFragments() const noexcept override { return false; }

protected:
    void DisposeAll() noexcept override;
};

} // namespace Krumbel
