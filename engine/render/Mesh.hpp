#pragma once
// Mesh: CPU geometry shared by filters and colliders: positions, normals, colours, uvs, 16- or 32-bit indices in
// sub-meshes, and bounds; filled through the simple arrays or through writable mesh data from a job.

#include "engine/core/Asset.hpp"
#include "engine/core/Bounds.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/MeshDataArray.hpp"
#include "engine/render/MeshTypes.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Mesh : public Asset {
public:
    Mesh();
    explicit Mesh(std::string name);
    ~Mesh() override;

    // An immutable view of the positions and indices, safe to read on any thread while the mesh changes.
    struct Geometry {
        std::shared_ptr<const std::vector<Vector3>> vertices;
        std::shared_ptr<const std::vector<std::uint32_t>> indices;
        std::vector<SubMeshDescriptor> subMeshes;
        std::uint64_t version = 0;
    };

    int vertexCount() const;
    std::vector<Vector3> vertices() const;
    void vertices(std::vector<Vector3> values);
    std::vector<Vector3> normals() const;
    void normals(std::vector<Vector3> values);
    std::vector<Color> colors() const;
    void colors(std::vector<Color> values);
    std::vector<Vector2> uv() const;
    void uv(std::vector<Vector2> values);

    // All indices of every sub-mesh, in order; setting them makes one triangle sub-mesh.
    std::vector<int> triangles() const;
    void triangles(std::span<const int> indices);
    void SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh, bool calculateBounds = true,
                    int baseVertex = 0);
    std::vector<int> GetIndices(int subMesh) const;

    IndexFormat indexFormat() const;
    // 16-bit indices are refused while the mesh has more vertices than they can address.
    void indexFormat(IndexFormat format);
    int subMeshCount() const;
    void subMeshCount(int count);
    SubMeshDescriptor GetSubMesh(int index) const;

    Bounds bounds() const;
    void bounds(const Bounds& value);
    void RecalculateBounds();
    void RecalculateNormals();
    void Clear();

    Geometry geometry() const;

    static MeshDataArray AllocateWritableMeshData(int meshCount) { return MeshDataArray(meshCount); }
    // Moves data[0] into mesh and disposes the array.
    static void ApplyAndDisposeWritableMeshData(MeshDataArray& data, Mesh& mesh,
                                                MeshUpdateFlags flags = MeshUpdateFlags::Default);
    // Moves data[i] into meshes[i] and disposes the array.
    static void ApplyAndDisposeWritableMeshData(MeshDataArray& data, std::span<Mesh* const> meshes,
                                                MeshUpdateFlags flags = MeshUpdateFlags::Default);

    // Looks a live mesh's geometry up by instance id from any thread; empty once the mesh is gone.
    static std::optional<Geometry> FindGeometry(std::int32_t instanceId);
    // Called on the thread that destroys a mesh, with its instance id, before the mesh is gone (caches drop it).
    static void AddReleaseListener(const void* key, std::function<void(std::int32_t)> listener);

protected:
    void OnDestroyRequested() override;

private:
    void Apply(MeshData& data, MeshUpdateFlags flags);
    void Release() noexcept;
    Bounds ComputeBounds() const;
    void ChangedGeometry() noexcept { ++_version; }

    mutable std::mutex _mutex;
    std::shared_ptr<const std::vector<Vector3>> _vertices;
    std::shared_ptr<const std::vector<std::uint32_t>> _indices;
    std::vector<Vector3> _normals;
    std::vector<Color> _colors;
    std::vector<Vector2> _uv;
    std::vector<SubMeshDescriptor> _subMeshes;
    IndexFormat _indexFormat = IndexFormat::UInt16;
    Bounds _bounds;
    std::uint64_t _version = 0;
    bool _registered = false;
};

} // namespace Engine
