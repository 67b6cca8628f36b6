#pragma once
// The mesher that runs one greedy job over all three axes, then one mesh job; a voxel object's default way to
// turn its data into a render mesh.

#include "voxel/Scripts/Jobs/MeshCreator/MeshJob.hpp"
#include "voxel/Scripts/Jobs/Mesher/MesherBase.hpp"

#include "engine/jobs/JobHandle.hpp"

namespace Krumbel {

class GreedyMesher final : public MesherBase {
public:
    GreedyMesher(float voxelSize, const VoxelData& data);
    ~GreedyMesher() override { Dispose(); }

    void StartBuildMesh() override;
    std::shared_ptr<Engine::Mesh> CreateMeshInstantly() override;
    bool IsGreedyJobFinished() const noexcept override { return _greedyJobHandle.IsCompleted(); }
    bool IsMeshJobFinished() const noexcept override { return _meshJobHandle.IsCompleted(); }

protected:
    void PrepareMesher(const VoxelData& data) override;
    std::shared_ptr<Engine::Mesh> GetMeshFromJob() override;
    void DisposeAll() noexcept override;

private:
    bool HasVertices() const noexcept { return !_lists.vertices.empty(); }

    Engine::JobHandle _greedyJobHandle;
    GreedyMesherJob _greedyJob;
    Engine::JobHandle _meshJobHandle;
    MeshJob _meshJob;
    OutputLists _lists;
    Engine::NativeArray<Voxel> _inputVoxels;
    Engine::NativeArray<Engine::Vector3> _boundValues;
    Engine::MeshDataArray _meshData;
    Engine::Vector3Int _length;
    // The mesh job took the lists since the last greedy run.
    bool _handedOver = false;
};

} // namespace Krumbel
