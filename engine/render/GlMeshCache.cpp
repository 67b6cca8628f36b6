/*
 * Keeps one vertex array and five buffers per mesh, keyed by instance ID, and refills them when
 * the geometry version differs from the stored one. Get marks an entry as used; Sweep frees the
 * unmarked entries and clears the marks, so it has to run after the drawing of a frame. The calls
 * that create, fill or free entries need a current OpenGL context, and that includes the
 * destructor.
 */
#include "engine/render/GlMeshCache.hpp"

#include "engine/render/Mesh.hpp"

#include <epoxy/gl.h>

namespace Engine {
namespace {

template <class T>
void Upload(unsigned buffer, GLenum target, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : _entries)
        Free(entry);
}

void GlMeshCache::Free(Entry& entry) {
    glDeleteBuffers(5, entry.buffers);
    glDeleteVertexArrays(1, &entry.vao);
}

// The returned reference stays valid while other meshes are added, since unordered_map does not
// move its elements, but it dies when Sweep erases the entry. An upload leaves no vertex array
// bound, so callers bind entry.vao after this call.
const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh) {
    Entry& entry = _entries[mesh.GetInstanceID()];
    entry.used = true;
    const Mesh::Geometry geometry = mesh.geometry();
    // A fresh entry holds the largest 64-bit value as its version, so its first comparison fails
    // and the upload runs.
    if (entry.version == geometry.version) return entry;
    if (!entry.vao) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(5, entry.buffers);
    }
    entry.version = geometry.version;
    const std::vector<Vector3> positions = geometry.vertices ? *geometry.vertices : std::vector<Vector3>{};
    std::vector<Vector3> normals = mesh.normals();
    std::vector<Color> colors = mesh.colors();
    std::vector<Vector2> uvs = mesh.uv();
    // The shader reads four attributes per vertex, so shorter arrays are padded and longer ones
    // cut to the position count. A mesh without colours comes out white, which leaves the
    // material's tint unchanged.
    normals.resize(positions.size(), Vector3::up);
    colors.resize(positions.size(), Color::white);
    uvs.resize(positions.size(), Vector2::zero);
    const std::vector<std::uint32_t> indices = geometry.indices ? *geometry.indices : std::vector<std::uint32_t>{};
    entry.indexCount = static_cast<int>(indices.size());

    glBindVertexArray(entry.vao);
    Upload(entry.buffers[0], GL_ARRAY_BUFFER, positions);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    Upload(entry.buffers[1], GL_ARRAY_BUFFER, normals);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    Upload(entry.buffers[2], GL_ARRAY_BUFFER, colors);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Color), nullptr);
    Upload(entry.buffers[3], GL_ARRAY_BUFFER, uvs);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vector2), nullptr);
    // The element buffer binding is stored in the vertex array, so this upload must happen while
    // entry.vao is bound; glDrawElements then finds the indices through the vertex array alone.
    Upload(entry.buffers[4], GL_ELEMENT_ARRAY_BUFFER, indices);
    glBindVertexArray(0);
    return entry;
}

void GlMeshCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (!it->second.used) {
            Free(it->second);
            it = _entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace Engine
