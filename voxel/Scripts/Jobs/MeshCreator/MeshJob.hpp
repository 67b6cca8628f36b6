#pragma once
// Hands one set of greedy output lists to writable mesh data on a worker: three vertex streams, 16- or 32-bit
// indices, one triangle sub-mesh, and the bounds (centre, size) for the mesher to set without recalculation. The
// lists already have the form a mesh keeps, so they are moved in, not copied.

#include "engine/core/Color.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/render/MeshDataArray.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace Krumbel {

struct MeshJob {
    // Owned by the mesher; left empty once the job has run.
    std::vector<Engine::Vector3>* vert = nullptr;
    std::vector<std::uint32_t>* tris = nullptr;
    std::vector<Engine::Color>* colors = nullptr;
    std::vector<Engine::Vector3>* normals = nullptr;
    // Owned by the mesher, which allocates it before scheduling and keeps it until the job has completed.
    Engine::MeshDataArray* dataArray = nullptr;
    Engine::NativeArray<Engine::Vector3>::View boundsValues;
    // Optional: the smallest and largest position components, as the greedy job found them; without them the
    // positions are scanned.
    Engine::NativeArray<Engine::Vector3>::ReadOnly extent;

    void Execute() const;

    // From this many vertices on, 16-bit indices no longer serve.
    static constexpr int wideIndexVertexCount = 65000;

    // One set of lists as a joining writer reads them, with its extent when known (else empty).
    struct Streams {
        std::span<const Engine::Vector3> positions;
        std::span<const Engine::Vector3> normals;
        std::span<const Engine::Color> colors;
        std::span<const std::uint32_t> indices;
        std::span<const Engine::Vector3> extent;
    };
    // Writes the sets one after another as one mesh, each set's indices shifted past the vertices before it.
    static void Write(Engine::MeshData& mesh, std::span<const Streams> sets,
                      Engine::NativeArray<Engine::Vector3>::View boundsValues);
};

} // namespace Krumbel
