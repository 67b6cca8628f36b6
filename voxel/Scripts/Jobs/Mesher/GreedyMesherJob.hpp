#pragma once
// Turns a voxel grid into quads over its visible faces, merging coplanar neighbours of one colour and side into
// rectangles, for the axes [startD, endD). Output goes to four shared lists: positions, indices, normals, colours.

#include "voxel/Scripts/Data/Voxel.hpp"

#include "engine/core/Vector3.hpp"
#include "engine/core/Vector3Int.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeList.hpp"

namespace Krumbel {

struct GreedyMesherJob {
    int vertIndex = 0;
    Engine::NativeArray<Voxel>::ReadOnly inputVoxels;
    Engine::NativeArray<Engine::Vector4>::ReadOnly inputPalette;
    Engine::Vector3Int inputSize;
    float inputTargetSize = 1.f;
    Engine::NativeList<Engine::Vector3>::View vertices;
    Engine::NativeList<int>::View triangles;
    Engine::NativeList<Engine::Vector3>::View normals;
    Engine::NativeList<Engine::Vector4>::View colors;
    // Lent by the mesher; the walk finds faces in rows of 64-cell bit words held in per-thread scratch instead.
    Engine::NativeArray<Voxel>::View mask;
    int startD = 0;
    int endD = 3;

    // Cells addressed by a colour index the palette lacks are drawn in this, never read past the palette.
    static constexpr Engine::Vector4 missingColor{1.f, 0.f, 1.f, 1.f};

    // Every run starts from empty lists and vertex 0, so a job run again over the same data gives the same mesh.
    // Quads come axis by axis, plane by plane and in row order within a plane, exactly as a cell-by-cell walk of a
    // per-slice mask would emit them.
    void Execute();

    // Cells each mask needs: the largest length squared, so one mask serves every slice of every axis.
    static int GetMaskLength(Engine::Vector3Int length) noexcept;
};

} // namespace Krumbel
