#pragma once
// A closed 4 x 1 x 4 slab of quads around the origin (top face at y = 0.5), as a voxel mesh's faces would be: the
// mesh the physics tests drop bodies and boxes on.

#include "engine/render/Mesh.hpp"

#include <memory>
#include <vector>

namespace Engine::Testing {

inline std::shared_ptr<Mesh> SlabMesh() {
    auto mesh = std::make_shared<Mesh>("Slab");
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.emplace_back((i & 1) ? 2.f : -2.f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 2.f : -2.f);
    mesh->vertices(corners);
    const int quads[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<int> indices;
    for (const auto& q : quads)
        indices.insert(indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    mesh->triangles(indices);
    return mesh;
}

} // namespace Engine::Testing
