/*
 * Replaces shared materials with copies owned by this renderer, one slot at a time and on demand.
 * A copy is written back into sharedMaterials and remembered in _instances, which is how later
 * calls recognise it.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::sharedMaterial(std::shared_ptr<Material> value) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(value));
    else
        sharedMaterials[0] = std::move(value);
}

std::shared_ptr<Material> MeshRenderer::Instanced(std::size_t slot) {
    // This list only grows, so indexing it by a valid slot of sharedMaterials stays in range.
    if (_instances.size() < sharedMaterials.size()) _instances.resize(sharedMaterials.size());
    auto& current = sharedMaterials[slot];
    // A slot already holding this renderer's own instance is not copied again.
    if (current && current == _instances[slot]) return current;
    if (!current) return nullptr;
    _instances[slot] = current->Instantiate();
    current = _instances[slot];
    return current;
}

std::shared_ptr<Material> MeshRenderer::material() {
    // Instanced indexes slot 0 unchecked, so an empty list first gets a default material.
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::make_shared<Material>());
    return Instanced(0);
}

std::vector<std::shared_ptr<Material>> MeshRenderer::materials() {
    for (std::size_t slot = 0; slot < sharedMaterials.size(); ++slot)
        Instanced(slot);
    return sharedMaterials;
}

} // namespace Engine
