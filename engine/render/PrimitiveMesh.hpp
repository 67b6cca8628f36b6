#pragma once
// PrimitiveMesh: a mesh asset built from a few authored numbers (a box or a sphere, its size, centre and colour), so
// scenes and templates can give plain bodies and roads something to draw.

#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Mesh.hpp"

namespace Engine {

enum class PrimitiveShape { Box = 0, Sphere = 1 };

class PrimitiveMesh final : public Mesh {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    Vector3 size = Vector3::one; // the box's edges, or the sphere's diameter in x
    Vector3 center = Vector3::zero;
    Color color = Color::white;
    ENGINE_FIELDS(Mesh, shape, size, center, color)

    // Rebuilds the geometry from the fields.
    void Build();
    void OnAfterLoad() override { Build(); }
};

} // namespace Engine
