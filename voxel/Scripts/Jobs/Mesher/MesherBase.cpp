/*
 * Decides whether a grid needs meshing at all, wires the lists of one greedy job to the job that
 * fills them, and turns finished mesh data into a mesh. Prepare records the empty case in isEmpty
 * and CompleteMeshBuilding reads it back, so Prepare has to come first. For other grids both hand
 * over to what the derived mesher overrides.
 */
#include "voxel/Scripts/Jobs/Mesher/MesherBase.hpp"

#include "voxel/Scripts/Data/VoxelData.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/MeshBufferPool.hpp"

#include <stdexcept>
#include <string>

namespace Krumbel {

void MesherBase::Prepare(const VoxelData& data) {
    // Only 0x0x0 takes the shortcut: a 4x0x4 grid still goes to PrepareMesher.
    isEmpty = data.length == Engine::Vector3Int(0, 0, 0);
    if (!isEmpty) PrepareMesher(data);
}

std::shared_ptr<Engine::Mesh> MesherBase::CompleteMeshBuilding() {
    // Null stands for a grid without cells.
    if (isEmpty) return nullptr;
    return GetMeshFromJob();
}

std::shared_ptr<Engine::Mesh> MesherBase::GetMeshFromJob() {
    Engine::Log::Error("Get Mesh method not implemented!");
    throw std::logic_error("Get Mesh method not implemented!");
}

MesherBase::OutputLists::OutputLists() : extent(2, Engine::Allocator::Persistent) {}

GreedyMesherJob MesherBase::OutputLists::Job(Engine::NativeArray<Voxel>::ReadOnly voxels, Engine::Vector3Int length,
                                             float voxelSize, int startD, int endD) {
    GreedyMesherJob job;
    job.inputVoxels = voxels;
    job.inputSize = length;
    job.inputTargetSize = voxelSize;
    job.vertices = &vertices;
    job.triangles = &triangles;
    job.normals = &normals;
    job.colors = &colors;
    job.extent = extent;
    job.scratch = &scratch;
    job.startD = startD;
    job.endD = endD;
    return job;
}

void MesherBase::OutputLists::Dispose() noexcept {
    Engine::MeshBufferPool::Release(std::move(vertices));
    Engine::MeshBufferPool::Release(std::move(triangles));
    Engine::MeshBufferPool::Release(std::move(colors));
    Engine::MeshBufferPool::Release(std::move(normals));
    extent.Dispose();
    // Assigning a fresh scratch frees its words and sets lastQuads back to 0.
    scratch = GreedyScratch();
}

void MesherBase::RequireLength(const VoxelData& data, Engine::Vector3Int length) {
    // The cast makes the whole product 64-bit: 2048x2048x2048 is 2^33 cells, more than a 32-bit
    // int holds.
    const long long cells = static_cast<long long>(length.x) * length.y * length.z;
    // The array is checked besides the sizes, since its own length may disagree with the length
    // stated next to it.
    if (data.length != length || data.voxels.Length() != cells)
        throw std::invalid_argument("A mesher made for a " + std::to_string(length.x) + "x" + std::to_string(length.y) +
                                    "x" + std::to_string(length.z) + " grid cannot mesh data of another size");
}

std::shared_ptr<Engine::Mesh> MesherBase::ApplyMeshData(Engine::MeshDataArray& data,
                                                        const Engine::NativeArray<Engine::Vector3>& boundValues) {
    // Applying the data also disposes it, so each build yields one mesh and a second take ends
    // here.
    if (!data.IsCreated()) throw Engine::InvalidOperationError("No mesh was built since the last one was taken");
    auto mesh = std::make_shared<Engine::Mesh>();
    Engine::Mesh::ApplyAndDisposeWritableMeshData(data, *mesh, noUpdateFlags);
    mesh->bounds(Engine::Bounds(boundValues[0], boundValues[1]));
    return mesh;
}

} // namespace Krumbel
