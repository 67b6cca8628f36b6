#pragma once
// Joins the three per-axis sets of greedy output (x, y, then z faces) into one mesh's writable data, with the
// same streams, index rule and bounds as MeshJob, so both meshers give the same mesh.

#include "voxel/Scripts/Jobs/MeshCreator/MeshJob.hpp"

namespace Krumbel {

struct TripleMeshJob {
    Engine::NativeList<Engine::Vector3>::View vert1, vert2, vert3;
    Engine::NativeList<int>::View tris1, tris2, tris3;
    Engine::NativeList<Engine::Vector4>::View colors1, colors2, colors3;
    Engine::NativeList<Engine::Vector3>::View normals1, normals2, normals3;
    Engine::MeshDataArray* dataArray = nullptr;
    Engine::NativeArray<Engine::Vector3>::View boundsValues;

    void Execute() const;
};

} // namespace Krumbel
