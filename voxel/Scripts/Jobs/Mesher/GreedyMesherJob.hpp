#pragma once
// Turns a voxel grid into quads over its visible faces, merging coplanar neighbours of one colour and side into
// rectangles, for the axes [startD, endD). Output goes to four lists in the form a mesh keeps them, so the mesh
// can take them over as they are: positions, indices, normals, colours.

#include "voxel/Scripts/Data/Voxel.hpp"
#include "voxel/Scripts/Jobs/Mesher/GreedyScratch.hpp"

#include "engine/core/Color.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector3Int.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/jobs/NativeArray.hpp"

#include <cstdint>
#include <vector>

namespace Krumbel {

struct GreedyMesherJob {
    int vertIndex = 0;
    Engine::NativeArray<Voxel>::ReadOnly inputVoxels;
    Engine::NativeArray<Engine::Vector4>::ReadOnly inputPalette;
    Engine::Vector3Int inputSize;
    float inputTargetSize = 1.f;
    // Owned by the caller, which keeps them alive while the job runs. A list short of room is replaced by a
    // recycled mesh buffer, so lists a mesh took over are simply refilled.
    std::vector<Engine::Vector3>* vertices = nullptr;
    std::vector<std::uint32_t>* triangles = nullptr;
    std::vector<Engine::Vector3>* normals = nullptr;
    std::vector<Engine::Color>* colors = nullptr;
    // Optional: the smallest and largest position components (two elements), for bounds without another pass;
    // both zero when no quad was emitted.
    Engine::NativeArray<Engine::Vector3>::View extent;
    // Optional: memory kept between runs by the owner; without it a run allocates its own.
    GreedyScratch* scratch = nullptr;
    int startD = 0;
    int endD = 3;

    // Cells addressed by a colour index the palette lacks are drawn in this, never read past the palette.
    static constexpr Engine::Vector4 missingColor{1.f, 0.f, 1.f, 1.f};

    // Every run starts from empty lists and vertex 0, so a job run again over the same data gives the same mesh.
    // Quads come axis by axis, plane by plane and in row order within a plane, exactly as a cell-by-cell walk of a
    // per-slice mask would emit them.
    void Execute();

    // The smallest and largest position components of quad corners whose cell coordinates run from low to high
    // (inclusive): a corner component is (k - 0.5) * voxelSize, exactly so while coordinates stay below 2^22, and
    // a negative size mirrors the mesh. The mesh's extent comes from here, and so may bounds wanted before it.
    static void CornerExtent(Engine::Vector3Int low, Engine::Vector3Int high, float voxelSize, Engine::Vector3& lo,
                             Engine::Vector3& hi) noexcept;
};

} // namespace Krumbel
