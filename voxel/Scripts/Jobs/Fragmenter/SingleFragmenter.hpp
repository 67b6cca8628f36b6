#pragma once
// The fragmenter that gives back all removed voxels as one piece, placed at the minimum corner of their bounding
// box.

#include "voxel/Scripts/Jobs/Fragmenter/FragmenterBase.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SingleFragmenterJob.hpp"

namespace Krumbel {

class SingleFragmenter final : public FragmenterBase {
public:
    SingleFragmenterJob fragmenterJob;
    Engine::NativeList<Voxel> outputFragments;
    Engine::NativeList<Engine::Vector3Int> outputLengths;

    explicit SingleFragmenter(const VoxelData& data);
    ~SingleFragmenter() override { Dispose(); }

    // Takes no settings; fragmentData is ignored.
    void StartFragmenting(const VoxelData& data, std::span<const int> removedVoxels,
                          const FragmenterData* fragmentData) override;
    std::optional<std::vector<VoxelData>>
    CreateFragments(const VoxelData& data, std::optional<std::vector<Engine::Vector3>>& positions) override;
    bool UseVoxelFragments() const noexcept override { return false; }

protected:
    void DisposeAll() noexcept override;
};

} // namespace Krumbel
