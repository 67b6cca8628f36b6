/*
 * Gives an object a private mesh copied from the shared one. The first mesh() call writes the copy
 * into both sharedMesh and _instance, and later calls return it while the two still match.
 */
#include "engine/render/MeshFilter.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(MeshFilter);

namespace {

std::shared_ptr<Mesh> CopyOf(const Mesh& source) {
    auto copy = std::make_shared<Mesh>(source.name() + " Instance");
    copy->indexFormat(source.indexFormat());
    copy->vertices(source.vertices());
    copy->normals(source.normals());
    copy->colors(source.colors());
    copy->uv(source.uv());
    copy->subMeshCount(source.subMeshCount());
    for (int s = 0; s < source.subMeshCount(); ++s) {
        const SubMeshDescriptor d = source.GetSubMesh(s);
        const auto indices = source.GetIndices(s);
        copy->SetIndices(indices, d.topology, s, false, d.baseVertex);
    }
    // Set last, so the copy ends with the source's bounds whatever the calls above did to them.
    copy->bounds(source.bounds());
    return copy;
}

} // namespace

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // Pointing sharedMesh at another mesh breaks the match, so the next call copies that one.
    if (_instance && sharedMesh == _instance && _instance->IsAlive()) return _instance;
    _instance = sharedMesh && sharedMesh->IsAlive() ? CopyOf(*sharedMesh) : std::make_shared<Mesh>();
    sharedMesh = _instance;
    return _instance;
}

// Both pointers take the given mesh, so mesh() returns it uncopied while it is alive.
void MeshFilter::mesh(std::shared_ptr<Mesh> value) {
    sharedMesh = value;
    _instance = std::move(value);
}

} // namespace Engine
