#pragma once
// GlMeshCache: the GPU copies of CPU meshes (positions, normals, colours, uvs, 32-bit indices), uploaded on first use
// and again whenever the mesh's geometry version moves on; entries of meshes that are gone are dropped each frame.

#include <cstdint>
#include <unordered_map>

namespace Engine {

class Mesh;

class GlMeshCache {
public:
    struct Entry {
        unsigned vao = 0;
        unsigned buffers[5] = {};
        int indexCount = 0;
        std::uint64_t version = ~0ull;
        bool used = false;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The drawable copy of the mesh, uploaded now if it is new or changed.
    const Entry& Get(const Mesh& mesh);
    // Frees the copies of meshes not drawn since the last call.
    void Sweep();

private:
    static void Free(Entry& entry);
    std::unordered_map<std::int32_t, Entry> _entries;
};

} // namespace Engine
