/*
 * Generates box or sphere geometry into a temporary Shape, then moves it into the mesh with one
 * colour for all vertices. Build picks the generator from the shape field and replaces whatever
 * geometry the mesh had.
 */
#include "engine/render/PrimitiveMesh.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_ASSET(PrimitiveMesh);

namespace {

constexpr int sphereRings = 12;
constexpr int sphereSegments = 20;

struct Shape {
    // Parallel lists: entry i of normals belongs to entry i of vertices.
    std::vector<Vector3> vertices, normals;
    std::vector<int> indices;
};

// Each face gets its own four vertices, 24 in all, because a corner shared by three faces needs
// three different normals.
void AddBox(Shape& g, const Vector3& size, const Vector3& center) {
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            const Vector3 n = axes[axis] * sign;
            const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            // Half extents: for size (2, 4, 6) and axis 1, the face lies 2 from the centre and its
            // half edges are 3 and 1.
            const Vector3 face = Vector3::Scale(n, size) * 0.5f;
            const Vector3 du = Vector3::Scale(u, size) * 0.5f, dv = Vector3::Scale(v, size) * 0.5f;
            const int base = static_cast<int>(g.vertices.size());
            for (const Vector3& corner : {face - du - dv, face + du - dv, face + du + dv, face - du + dv}) {
                g.vertices.push_back(center + corner);
                g.normals.push_back(n);
            }
            for (int i : {0, 1, 2, 0, 2, 3})
                g.indices.push_back(base + i);
        }
}

void AddSphere(Shape& g, float radius, const Vector3& center) {
    for (int ring = 0; ring <= sphereRings; ++ring) {
        const float polar = Mathf::PI * static_cast<float>(ring) / sphereRings;
        // The last segment repeats the first one's position at a full turn, so a ring has 21
        // vertices and the sphere 13 * 21 = 273.
        for (int segment = 0; segment <= sphereSegments; ++segment) {
            const float azimuth = 2.f * Mathf::PI * static_cast<float>(segment) / sphereSegments;
            const Vector3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            g.vertices.push_back(center + n * radius);
            g.normals.push_back(n);
        }
    }
    const int stride = sphereSegments + 1;
    for (int ring = 0; ring < sphereRings; ++ring)
        for (int segment = 0; segment < sphereSegments; ++segment) {
            // b is the vertex one ring below a. With stride 21, ring 1 and segment 2 give a = 23
            // and b = 44, hence triangles 23, 44, 24 and 24, 44, 45.
            const int a = ring * stride + segment, b = a + stride;
            for (int i : {a, b, a + 1, a + 1, b, b + 1})
                g.indices.push_back(i);
        }
}

} // namespace

void PrimitiveMesh::Build() {
    Shape g;
    if (shape == PrimitiveShape::Sphere)
        AddSphere(g, std::abs(size.x) * 0.5f, center);
    else
        AddBox(g, size, center);
    // Read before the move below empties the list; the colours need one entry per vertex.
    const std::size_t count = g.vertices.size();
    Clear();
    vertices(std::move(g.vertices));
    normals(std::move(g.normals));
    colors(std::vector<Color>(count, color));
    triangles(g.indices);
}

} // namespace Engine
