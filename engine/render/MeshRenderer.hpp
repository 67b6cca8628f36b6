#pragma once
// MeshRenderer: draws its object's MeshFilter with one material per sub-mesh. `material()` instances the first
// material for this renderer on first access; `sharedMaterial` never copies.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/render/Material.hpp"

#include <memory>
#include <vector>

namespace Engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class MeshRenderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    ENGINE_FIELDS(Component, sharedMaterials, shadowCastingMode, receiveShadows)

    std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void sharedMaterial(std::shared_ptr<Material> value);
    std::shared_ptr<Material> material();
    void material(std::shared_ptr<Material> value) { sharedMaterial(std::move(value)); }
    // Every slot instanced for this renderer.
    std::vector<std::shared_ptr<Material>> materials();

private:
    std::shared_ptr<Material> Instanced(std::size_t slot);
    std::vector<std::shared_ptr<Material>> _instances;
};

} // namespace Engine
