#include "voxel/Scripts/Jobs/Mesher/GreedyMesher.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"

#include "engine/jobs/JobSystem.hpp"

namespace Krumbel {

GreedyMesher::GreedyMesher(float voxelSize, const VoxelData& data)
    // Every run reads cells copied in by Prepare, so they are not cleared first.
    : _inputVoxels(data.voxels.Length(), Engine::Allocator::Persistent,
                   Engine::NativeArrayOptions::UninitializedMemory),
      _boundValues(2, Engine::Allocator::Persistent), _length(data.length) {
    _greedyJob = _lists.Job(_inputVoxels, _length, voxelSize, 0, 3);
    _meshJob.vert = &_lists.vertices;
    _meshJob.tris = &_lists.triangles;
    _meshJob.colors = &_lists.colors;
    _meshJob.normals = &_lists.normals;
    _meshJob.dataArray = &_meshData;
    _meshJob.boundsValues = _boundValues;
    _meshJob.extent = _lists.extent;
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
    _handedOver = false;
}

void GreedyMesher::StartBuildMesh() {
    if (dataDisposed()) return;
    _greedyJobHandle.Complete();
    _meshJobHandle.Complete();
    if (!HasVertices()) return;
    _meshData = Engine::Mesh::AllocateWritableMeshData(1);
    _meshJobHandle = Engine::JobSystem::Schedule(_meshJob);
    _handedOver = true;
}

std::shared_ptr<Engine::Mesh> GreedyMesher::GetMeshFromJob() {
    _greedyJobHandle.Complete();
    // Lists handed over belong to the mesh job until it completes.
    if (!_handedOver && !HasVertices()) return EmptyMesh();
    _meshJobHandle.Complete();
    return ApplyMeshData(_meshData, _boundValues);
}

std::shared_ptr<Engine::Mesh> GreedyMesher::CreateMeshInstantly() {
    _greedyJobHandle.Complete();
    _meshJobHandle.Complete();
    if (dataDisposed()) return EmptyMesh();
    if (!_meshData.IsCreated()) {
        // Lists already handed to a mesh are built again from the same cells.
        if (_handedOver) Engine::JobSystem::Run(_greedyJob);
        _handedOver = false;
        if (!HasVertices()) return EmptyMesh();
        _meshData = Engine::Mesh::AllocateWritableMeshData(1);
        Engine::JobSystem::Run(_meshJob);
        _handedOver = true;
    }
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
