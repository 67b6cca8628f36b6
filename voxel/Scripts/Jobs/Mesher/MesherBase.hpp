#pragma once
// What both greedy meshers share: the empty-grid shortcut of Prepare, the output lists and mask of one greedy job,
// and turning finished mesh data into a mesh with the bounds the mesh job computed.

#include "voxel/Scripts/Data/VoxelJob.hpp"
#include "voxel/Scripts/Interfaces/IVoxMesher.hpp"
#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"

#include "engine/core/Vector3Int.hpp"
#include "engine/render/Mesh.hpp"

#include <memory>

namespace Krumbel {

class MesherBase : public VoxelJob, public IVoxMesher {
public:
    bool isEmpty = false;

    // A grid of no cells at all needs no job; anything else goes to PrepareMesher.
    void Prepare(const VoxelData& data) override;
    std::shared_ptr<Engine::Mesh> CompleteMeshBuilding() override;
    void Dispose() noexcept override { VoxelJob::Dispose(); }

    static int GetMaskLength(Engine::Vector3Int length) noexcept { return GreedyMesherJob::GetMaskLength(length); }

    // The update flags of applying mesh data: no index validation, bone-bounds reset, user notification or bounds
    // recalculation, since the job wrote valid indices and computed the bounds itself.
    static constexpr Engine::MeshUpdateFlags noUpdateFlags =
        Engine::MeshUpdateFlags::DontValidateIndices | Engine::MeshUpdateFlags::DontResetBoneBounds |
        Engine::MeshUpdateFlags::DontNotifyMeshUsers | Engine::MeshUpdateFlags::DontRecalculateBounds;

protected:
    virtual void PrepareMesher(const VoxelData&) {}
    virtual std::shared_ptr<Engine::Mesh> GetMeshFromJob();

    // The output of one greedy job: four lists and the slice mask, owned here, lent to the jobs as views.
    struct OutputLists {
        Engine::NativeList<Engine::Vector3> vertices;
        Engine::NativeList<int> triangles;
        Engine::NativeList<Engine::Vector4> colors;
        Engine::NativeList<Engine::Vector3> normals;
        Engine::NativeArray<Voxel> mask;

        explicit OutputLists(Engine::Vector3Int length);
        GreedyMesherJob Job(Engine::NativeArray<Voxel>::ReadOnly voxels, Engine::Vector3Int length, float voxelSize,
                            int startD, int endD);
        void Dispose() noexcept;
    };

    // A mesher serves the grid size it was made for; other data would overrun its copy and masks.
    static void RequireLength(const VoxelData& data, Engine::Vector3Int length);
    // Moves the data into a new mesh (releasing it) and sets the bounds from centre and size.
    static std::shared_ptr<Engine::Mesh> ApplyMeshData(Engine::MeshDataArray& data,
                                                       const Engine::NativeArray<Engine::Vector3>& boundValues);
    static std::shared_ptr<Engine::Mesh> EmptyMesh() { return std::make_shared<Engine::Mesh>(); }
};

} // namespace Krumbel
