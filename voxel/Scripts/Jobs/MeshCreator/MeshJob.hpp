#pragma once
// Copies one set of greedy output lists into writable mesh data on a worker: three vertex streams, 16- or 32-bit
// indices, one triangle sub-mesh, and the bounds (centre, size) for the mesher to set without recalculation.

#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeList.hpp"
#include "engine/render/MeshDataArray.hpp"

#include <span>

namespace Krumbel {

struct MeshJob {
    Engine::NativeList<Engine::Vector3>::View vert;
    Engine::NativeList<int>::View tris;
    Engine::NativeList<Engine::Vector4>::View colors;
    Engine::NativeList<Engine::Vector3>::View normals;
    // Owned by the mesher, which allocates it before scheduling and keeps it until the job has completed.
    Engine::MeshDataArray* dataArray = nullptr;
    Engine::NativeArray<Engine::Vector3>::View boundsValues;

    void Execute() const;

    // From this many vertices on, 16-bit indices no longer serve.
    static constexpr int wideIndexVertexCount = 65000;

    // One set of lists as the writer reads them.
    struct Streams {
        std::span<const Engine::Vector3> positions;
        std::span<const Engine::Vector3> normals;
        std::span<const Engine::Vector4> colors;
        std::span<const int> indices;
    };
    // Writes the sets one after another as one mesh, each set's indices shifted past the vertices before it.
    static void Write(Engine::MeshData& mesh, std::span<const Streams> sets,
                      Engine::NativeArray<Engine::Vector3>::View boundsValues);
};

} // namespace Krumbel
