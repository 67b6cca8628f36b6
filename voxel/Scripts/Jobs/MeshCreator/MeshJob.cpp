/*
 * Fills writable mesh data from vertex and index lists, either by moving a single set in (Execute)
 * or by joining several sets in new buffers (Write). Both check the stream lengths, gather a
 * bounding box, choose the index width from the vertex count and hand over the streams. They end
 * in Finish, which describes the one sub-mesh and stores the bounds.
 */
#include "voxel/Scripts/Jobs/MeshCreator/MeshJob.hpp"

#include "engine/render/MeshBufferPool.hpp"
#include "engine/render/MeshTypes.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Krumbel {

namespace {

// With these flags the engine neither validates the indices nor recalculates bounds, so the lists
// must refer to existing vertices and the bounds have to come from boundsValues.
constexpr Engine::MeshUpdateFlags skipAll =
    Engine::MeshUpdateFlags::DontValidateIndices | Engine::MeshUpdateFlags::DontResetBoneBounds |
    Engine::MeshUpdateFlags::DontNotifyMeshUsers | Engine::MeshUpdateFlags::DontRecalculateBounds;

// The box of a set of positions as smallest and largest components; widening starts from the float range inside
// out, so a box that saw nothing stays that way.
struct Box {
    static constexpr float largest = std::numeric_limits<float>::max();
    Engine::Vector3 min{largest, largest, largest};
    Engine::Vector3 max{-largest, -largest, -largest};
    bool any = false;

    void Widen(const Engine::Vector3& p) noexcept {
        min = Engine::Vector3(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
        max = Engine::Vector3(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
        any = true;
    }
    // The extent when it is known, else every position.
    void Widen(std::span<const Engine::Vector3> positions, std::span<const Engine::Vector3> extent) noexcept {
        // An empty set is skipped even if it brings an extent, which would otherwise stretch the
        // box to where no vertex lies.
        if (positions.empty()) return;
        // Widening by the smallest and the largest corner gives the same box as visiting every
        // position. An extent that was not supplied has fewer than two entries and falls through
        // to the scan.
        if (extent.size() >= 2) {
            Widen(extent[0]);
            Widen(extent[1]);
            return;
        }
        for (const Engine::Vector3& p : positions)
            Widen(p);
    }
    // No vertex gives a zero box rather than one spanning the float range inside out.
    void WriteTo(Engine::NativeArray<Engine::Vector3>::View boundsValues) const {
        const Engine::Vector3 lo = any ? min : Engine::Vector3(), hi = any ? max : Engine::Vector3();
        // Corners (0, 0, 0) and (4, 2, 6) give the centre (2, 1, 3) and the size (4, 2, 6).
        boundsValues[0] = lo + (hi - lo) * 0.5f;
        boundsValues[1] = hi - lo;
    }
};

void RequireCounts(std::size_t positions, std::size_t normals, std::size_t colors, std::size_t indices) {
    if (normals != positions || colors != positions)
        throw std::invalid_argument("Mesh streams of one set must hold one entry per vertex");
    if (positions > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        indices > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("A mesh holds at most 2^31 - 1 vertices and indices");
}

// 64999 vertices still get 16-bit indices, 65000 get 32-bit ones.
Engine::IndexFormat FormatFor(std::size_t vertexCount) noexcept {
    return vertexCount >= static_cast<std::size_t>(MeshJob::wideIndexVertexCount) ? Engine::IndexFormat::UInt32
                                                                                  : Engine::IndexFormat::UInt16;
}

void Finish(Engine::MeshData& mesh, const Box& box, Engine::NativeArray<Engine::Vector3>::View boundsValues) {
    mesh.subMeshCount(1);
    Engine::SubMeshDescriptor subMesh;
    subMesh.indexStart = 0;
    // The count is read back from the mesh, so the indices must have been set before Finish is
    // called.
    subMesh.indexCount = mesh.indexCount();
    subMesh.topology = Engine::MeshTopology::Triangles;
    mesh.SetSubMesh(0, subMesh, skipAll);
    box.WriteTo(boundsValues);
}

} // namespace

void MeshJob::Execute() const {
    // Checked before anything is moved, so a mismatch throws with the mesher's lists still intact.
    RequireCounts(vert->size(), normals->size(), colors->size(), tris->size());
    Box box;
    // The box and the index format both read vert, so they have to be worked out before the list
    // is moved into the mesh.
    box.Widen(*vert, extent);
    Engine::MeshData& mesh = (*dataArray)[0];
    const Engine::IndexFormat format = FormatFor(vert->size());
    mesh.SetVertexStreams(std::move(*vert), std::move(*normals), std::move(*colors));
    mesh.SetIndices(std::move(*tris), format);
    Finish(mesh, box, boundsValues);
}

void MeshJob::Write(Engine::MeshData& mesh, std::span<const Streams> sets,
                    Engine::NativeArray<Engine::Vector3>::View boundsValues) {
    std::size_t vertexCount = 0, indexCount = 0;
    Box box;
    for (const Streams& set : sets) {
        RequireCounts(set.positions.size(), set.normals.size(), set.colors.size(), set.indices.size());
        vertexCount += set.positions.size();
        indexCount += set.indices.size();
        box.Widen(set.positions, set.extent);
    }
    // Sets that fit one by one can still exceed the limit together, so the sums are checked again
    // before any buffer is sized.
    RequireCounts(vertexCount, vertexCount, vertexCount, indexCount);

    std::vector<Engine::Vector3> positions, normals;
    std::vector<Engine::Color> colors;
    std::vector<std::uint32_t> indices;
    // The buffers get their full size up front because the copies below write through iterators
    // and do not grow them.
    Engine::MeshBufferPool::Resize(positions, vertexCount);
    Engine::MeshBufferPool::Resize(normals, vertexCount);
    Engine::MeshBufferPool::Resize(colors, vertexCount);
    Engine::MeshBufferPool::Resize(indices, indexCount);
    std::size_t vertexAt = 0, indexAt = 0;
    for (const Streams& set : sets) {
        std::copy(set.positions.begin(), set.positions.end(),
                  positions.begin() + static_cast<std::ptrdiff_t>(vertexAt));
        std::copy(set.normals.begin(), set.normals.end(), normals.begin() + static_cast<std::ptrdiff_t>(vertexAt));
        std::copy(set.colors.begin(), set.colors.end(), colors.begin() + static_cast<std::ptrdiff_t>(vertexAt));
        // Each set numbers its vertices from 0. After a first set of 4 vertices, index 0 of the
        // second set becomes 4. The cast fits, as the total was checked above.
        const auto offset = static_cast<std::uint32_t>(vertexAt);
        std::transform(set.indices.begin(), set.indices.end(), indices.begin() + static_cast<std::ptrdiff_t>(indexAt),
                       [offset](std::uint32_t index) { return index + offset; });
        vertexAt += set.positions.size();
        indexAt += set.indices.size();
    }
    mesh.SetVertexStreams(std::move(positions), std::move(normals), std::move(colors));
    // The joined count decides the width: two sets of 40000 vertices would each do with 16 bits,
    // but their 80000 together need 32.
    mesh.SetIndices(std::move(indices), FormatFor(vertexCount));
    Finish(mesh, box, boundsValues);
}

} // namespace Krumbel
