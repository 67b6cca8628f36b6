#pragma once
// What a voxel object drives to turn its data into a render mesh: prepare (starts the greedy work), then either
// poll and build in steps or build at once, and finally dispose.

#include "engine/render/Mesh.hpp"

#include <memory>

namespace Krumbel {

class VoxelData;

class IVoxMesher {
public:
    virtual ~IVoxMesher() = default;

    virtual void Prepare(const VoxelData& data) = 0;
    virtual void StartBuildMesh() = 0;
    // The mesh of the last build, or null for data of no cells.
    virtual std::shared_ptr<Engine::Mesh> CompleteMeshBuilding() = 0;
    virtual std::shared_ptr<Engine::Mesh> CreateMeshInstantly() = 0;
    virtual bool IsGreedyJobFinished() const noexcept = 0;
    virtual bool IsMeshJobFinished() const noexcept = 0;
    virtual void Dispose() noexcept = 0;
};

} // namespace Krumbel
