#pragma once
// The mesher that runs one greedy job per axis in parallel and joins their output in one mesh job; gives the
// same mesh as GreedyMesher, sooner on large grids when workers are free.

#include "voxel/Scripts/Jobs/MeshCreator/TripleMeshJob.hpp"
#include "voxel/Scripts/Jobs/Mesher/MesherBase.hpp"

#include "engine/jobs/JobHandle.hpp"

#include <array>

namespace Krumbel {

class TripleGreedyMesher final : public MesherBase {
public:
    TripleGreedyMesher(float voxelSize, const VoxelData& data);
    ~TripleGreedyMesher() override { Dispose(); }

    void StartBuildMesh() override;
    std::shared_ptr<Engine::Mesh> CreateMeshInstantly() override;
    bool IsGreedyJobFinished() const noexcept override;
    bool IsMeshJobFinished() const noexcept override { return _meshJobHandle.IsCompleted(); }

protected:
    void PrepareMesher(const VoxelData& data) override;
    std::shared_ptr<Engine::Mesh> GetMeshFromJob() override;
    void DisposeAll() noexcept override;

private:
    void CompleteGreedyJobs();
    bool HasVertices() const noexcept;

    std::array<Engine::JobHandle, 3> _handles;
    std::array<GreedyMesherJob, 3> _greedyJobs;
    Engine::JobHandle _meshJobHandle;
    TripleMeshJob _meshJob;
    std::array<OutputLists, 3> _lists;
    Engine::NativeArray<Voxel> _voxels;
    Engine::NativeArray<Engine::Vector3> _boundValues;
    Engine::MeshDataArray _meshData;
    Engine::Vector3Int _length;
};

} // namespace Krumbel
