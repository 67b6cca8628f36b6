#include "voxel/Scripts/Jobs/Mesher/GreedyMesher.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"

#include "engine/jobs/JobSystem.hpp"

namespace Krumbel {

GreedyMesher::GreedyMesher(float voxelSize, const VoxelData& data)
    : _lists(data.length), _inputVoxels(data.voxels.Length(), Engine::Allocator::Persistent),
      _boundValues(2, Engine::Allocator::Persistent), _length(data.length) {
    _greedyJob = _lists.Job(_inputVoxels, _length, voxelSize, 0, 3);
    _meshJob.vert = _lists.vertices;
    _meshJob.tris = _lists.triangles;
    _meshJob.colors = _lists.colors;
    _meshJob.normals = _lists.normals;
    _meshJob.dataArray = &_meshData;
    _meshJob.boundsValues = _boundValues;
}

void GreedyMesher::PrepareMesher(const VoxelData& data) {
    if (dataDisposed()) return;
    RequireLength(data, _length);
    // Both jobs read what is about to be overwritten, and mesh data built from older cells must not be handed out.
    _greedyJobHandle.Complete();
    _meshJobHandle.Complete();
    _meshData.Dispose();
    _inputVoxels.CopyFrom(data.voxels);
    _greedyJob.inputPalette = data.palette;
    _greedyJobHandle = Engine::JobSystem::Schedule(_greedyJob);
}

void GreedyMesher::StartBuildMesh() {
    if (dataDisposed()) return;
    _greedyJobHandle.Complete();
    _meshJobHandle.Complete();
    if (!HasVertices()) return;
    _meshData = Engine::Mesh::AllocateWritableMeshData(1);
    _meshJobHandle = Engine::JobSystem::Schedule(_meshJob);
}

std::shared_ptr<Engine::Mesh> GreedyMesher::GetMeshFromJob() {
    _greedyJobHandle.Complete();
    if (!HasVertices()) return EmptyMesh();
    _meshJobHandle.Complete();
    return ApplyMeshData(_meshData, _boundValues);
}

std::shared_ptr<Engine::Mesh> GreedyMesher::CreateMeshInstantly() {
    _greedyJobHandle.Complete();
    _meshJobHandle.Complete();
    if (dataDisposed() || !HasVertices()) return EmptyMesh();
    _meshData = Engine::Mesh::AllocateWritableMeshData(1);
    Engine::JobSystem::Run(_meshJob);
    return ApplyMeshData(_meshData, _boundValues);
}

void GreedyMesher::DisposeAll() noexcept {
    CompleteQuietly(_greedyJobHandle);
    CompleteQuietly(_meshJobHandle);
    _inputVoxels.Dispose();
    _lists.Dispose();
    _boundValues.Dispose();
    _meshData.Dispose();
}

} // namespace Krumbel
