#pragma once
// Joins the three per-axis sets of greedy output (x, y, then z faces) into one mesh's writable data, with the
// same streams, index rule and bounds as MeshJob, so both meshers give the same mesh. The sets stay with their
// mesher for the next run.

#include "voxel/Scripts/Jobs/MeshCreator/MeshJob.hpp"

namespace Krumbel {

struct TripleMeshJob {
    const std::vector<Engine::Vector3>*vert1 = nullptr, *vert2 = nullptr, *vert3 = nullptr;
    const std::vector<std::uint32_t>*tris1 = nullptr, *tris2 = nullptr, *tris3 = nullptr;
    const std::vector<Engine::Color>*colors1 = nullptr, *colors2 = nullptr, *colors3 = nullptr;
    const std::vector<Engine::Vector3>*normals1 = nullptr, *normals2 = nullptr, *normals3 = nullptr;
    Engine::MeshDataArray* dataArray = nullptr;
    Engine::NativeArray<Engine::Vector3>::View boundsValues;
    // Optional, as for MeshJob: the extent of each set.
    Engine::NativeArray<Engine::Vector3>::ReadOnly extent1, extent2, extent3;

    void Execute() const;
};

} // namespace Krumbel
