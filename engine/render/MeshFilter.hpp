#pragma once
// MeshFilter: the mesh an object draws. `mesh()` gives the object its own copy on first access; `sharedMesh`
// stays shared.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/render/Mesh.hpp"

#include <memory>

namespace Engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    ENGINE_FIELDS(Component, sharedMesh)

    std::shared_ptr<Mesh> mesh();
    void mesh(std::shared_ptr<Mesh> value);

private:
    std::shared_ptr<Mesh> _instance;
};

} // namespace Engine
