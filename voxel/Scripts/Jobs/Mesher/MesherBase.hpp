#pragma once
// What both greedy meshers share: the empty-grid shortcut of Prepare, the output lists and scratch of one greedy job,
// and turning finished mesh data into a mesh with the bounds the mesh job computed.

#include "voxel/Scripts/Data/VoxelJob.hpp"
#include "voxel/Scripts/Interfaces/IVoxMesher.hpp"
#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"

#include "engine/core/Vector3Int.hpp"
#include "engine/render/Mesh.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace Krumbel {

class MesherBase : public VoxelJob, public IVoxMesher {
public:
    bool isEmpty = false;

    // A grid of no cells at all needs no job; anything else goes to PrepareMesher.
    void Prepare(const VoxelData& data) override;
    std::shared_ptr<Engine::Mesh> CompleteMeshBuilding() override;
    void Dispose() noexcept override { VoxelJob::Dispose(); }

    // The update flags of applying mesh data: no index validation, bone-bounds reset, user notification or bounds
    // recalculation, since the job wrote valid indices and computed the bounds itself.
    static constexpr Engine::MeshUpdateFlags noUpdateFlags =
        Engine::MeshUpdateFlags::DontValidateIndices | Engine::MeshUpdateFlags::DontResetBoneBounds |
        Engine::MeshUpdateFlags::DontNotifyMeshUsers | Engine::MeshUpdateFlags::DontRecalculateBounds;

protected:
    virtual void PrepareMesher(const VoxelData&) {}
    virtual std::shared_ptr<Engine::Mesh> GetMeshFromJob();

    // The output of one greedy job: four lists, the extent of their positions and the job's scratch, owned here
    // and lent to the jobs, which keep pointers to them (so the owner stays in place).
    struct OutputLists {
        std::vector<Engine::Vector3> vertices;
        std::vector<std::uint32_t> triangles;
        std::vector<Engine::Color> colors;
        std::vector<Engine::Vector3> normals;
        Engine::NativeArray<Engine::Vector3> extent;
        GreedyScratch scratch;

        OutputLists();
        OutputLists(const OutputLists&) = delete;
        OutputLists& operator=(const OutputLists&) = delete;
        GreedyMesherJob Job(Engine::NativeArray<Voxel>::ReadOnly voxels, Engine::Vector3Int length, float voxelSize,
                            int startD, int endD);
        void Dispose() noexcept;
    };

    // A mesher serves the grid size it was made for; other data would overrun its copy of the cells.
    static void RequireLength(const VoxelData& data, Engine::Vector3Int length);
    // Moves the data into a new mesh (releasing it) and sets the bounds from centre and size.
    static std::shared_ptr<Engine::Mesh> ApplyMeshData(Engine::MeshDataArray& data,
                                                       const Engine::NativeArray<Engine::Vector3>& boundValues);
    static std::shared_ptr<Engine::Mesh> EmptyMesh() { return std::make_shared<Engine::Mesh>(); }
};

} // namespace Krumbel
