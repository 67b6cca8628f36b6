/*
 * Meshes a grid with three greedy jobs, one per axis, whose separate lists a fourth job then joins
 * into one mesh. PrepareMesher copies the cells and schedules the greedy jobs; StartBuildMesh
 * waits for them and schedules the joining job, and GetMeshFromJob collects the result.
 * CreateMeshInstantly replaces those last two steps and runs the joining job itself. The jobs hold
 * pointers into this object's lists, so every step completes the running jobs before it touches
 * what they use.
 */
#include "voxel/Scripts/Jobs/Mesher/TripleGreedyMesher.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"

#include "engine/jobs/JobSystem.hpp"

namespace Krumbel {

TripleGreedyMesher::TripleGreedyMesher(float voxelSize, const VoxelData& data)
    // Every run reads cells copied in by Prepare, so they are not cleared first.
    : _voxels(data.voxels.Length(), Engine::Allocator::Persistent, Engine::NativeArrayOptions::UninitializedMemory),
      _boundValues(2, Engine::Allocator::Persistent), _length(data.length) {
    // Each job gets a one-axis range and its own lists, for example [1, 2) for d = 1, so the three
    // can run at once without sharing output.
    for (int d = 0; d < 3; ++d)
        _greedyJobs[static_cast<std::size_t>(d)] =
            _lists[static_cast<std::size_t>(d)].Job(_voxels, _length, voxelSize, d, d + 1);
    _meshJob.vert1 = &_lists[0].vertices;
    _meshJob.tris1 = &_lists[0].triangles;
    _meshJob.colors1 = &_lists[0].colors;
    _meshJob.normals1 = &_lists[0].normals;
    _meshJob.vert2 = &_lists[1].vertices;
    _meshJob.tris2 = &_lists[1].triangles;
    _meshJob.colors2 = &_lists[1].colors;
    _meshJob.normals2 = &_lists[1].normals;
    _meshJob.vert3 = &_lists[2].vertices;
    _meshJob.tris3 = &_lists[2].triangles;
    _meshJob.colors3 = &_lists[2].colors;
    _meshJob.normals3 = &_lists[2].normals;
    _meshJob.extent1 = _lists[0].extent;
    _meshJob.extent2 = _lists[1].extent;
    _meshJob.extent3 = _lists[2].extent;
    // Set once as a pointer, so the job finds whichever mesh data was allocated last.
    _meshJob.dataArray = &_meshData;
    _meshJob.boundsValues = _boundValues;
}

bool TripleGreedyMesher::IsGreedyJobFinished() const noexcept {
    for (const Engine::JobHandle& handle : _handles)
        if (!handle.IsCompleted()) return false;
    return true;
}

void TripleGreedyMesher::CompleteGreedyJobs() {
    for (Engine::JobHandle& handle : _handles)
        handle.Complete();
}

bool TripleGreedyMesher::HasVertices() const noexcept {
    // The greedy jobs write these lists, so callers complete them before asking.
    for (const OutputLists& lists : _lists)
        if (!lists.vertices.empty()) return true;
    return false;
}

void TripleGreedyMesher::PrepareMesher(const VoxelData& data) {
    if (dataDisposed()) return;
    RequireLength(data, _length);
    // Both waits precede the copy: greedy jobs may still be reading _voxels, and the mesh job the
    // lists that new runs refill.
    CompleteGreedyJobs();
    _meshJobHandle.Complete();
    // Drops a mesh that was built but never taken.
    _meshData.Dispose();
    _voxels.CopyFrom(data.voxels);
    for (std::size_t d = 0; d < 3; ++d) {
        // Unlike the cells, the palette is not copied into a member array here, and it is set anew
        // for each run because it comes with the data.
        _greedyJobs[d].inputPalette = data.palette;
        _handles[d] = Engine::JobSystem::Schedule(_greedyJobs[d]);
    }
}

void TripleGreedyMesher::StartBuildMesh() {
    if (dataDisposed()) return;
    CompleteGreedyJobs();
    _meshJobHandle.Complete();
    // With no visible face nothing is allocated or scheduled; GetMeshFromJob makes the same test
    // and returns an empty mesh.
    if (!HasVertices()) return;
    _meshData = Engine::Mesh::AllocateWritableMeshData(1);
    _meshJobHandle = Engine::JobSystem::Schedule(_meshJob);
}

std::shared_ptr<Engine::Mesh> TripleGreedyMesher::GetMeshFromJob() {
    CompleteGreedyJobs();
    if (!HasVertices()) return EmptyMesh();
    _meshJobHandle.Complete();
    return ApplyMeshData(_meshData, _boundValues);
}

std::shared_ptr<Engine::Mesh> TripleGreedyMesher::CreateMeshInstantly() {
    CompleteGreedyJobs();
    _meshJobHandle.Complete();
    if (dataDisposed() || !HasVertices()) return EmptyMesh();
    _meshData = Engine::Mesh::AllocateWritableMeshData(1);
    Engine::JobSystem::Run(_meshJob);
    return ApplyMeshData(_meshData, _boundValues);
}

void TripleGreedyMesher::DisposeAll() noexcept {
    // All jobs have to end before the arrays and lists they point to are released below.
    for (Engine::JobHandle& handle : _handles)
        CompleteQuietly(handle);
    CompleteQuietly(_meshJobHandle);
    _voxels.Dispose();
    for (OutputLists& lists : _lists)
        lists.Dispose();
    _boundValues.Dispose();
    _meshData.Dispose();
}

} // namespace Krumbel
