/*
 * Looks up a material's named properties in one map per value type and makes independent copies of
 * whole materials. Lookups use find, so reading an absent name returns a default and adds no
 * entry.
 */
#include "engine/render/Material.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_ASSET(Material);

// A key counts even when its texture is null, so a new material already has _MainTex. Offsets and
// scales alone do not make a property exist.
bool Material::HasProperty(const std::string& name) const {
    return colors.count(name) || floats.count(name) || textures.count(name);
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors.find(name);
    if (it != colors.end()) return it->second;
    Log::Warning("Material '" + this->name() + "' has no colour property '" + name + "'.", this);
    return Color(0, 0, 0, 0);
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it != floats.end() ? it->second : 0.f;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
    auto it = textures.find(name);
    return it != textures.end() ? it->second : nullptr;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = textureOffsets.find(name);
    return it != textureOffsets.end() ? it->second : Vector2(0, 0);
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = textureScales.find(name);
    return it != textureScales.end() ? it->second : Vector2(1, 1);
}

// The maps are copied, but their texture pointers lead to the same Texture2D objects. A field
// added to the class must be added here too.
std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>();
    copy->name(name() + " (Instance)");
    copy->shader = shader;
    copy->colors = colors;
    copy->floats = floats;
    copy->textures = textures;
    copy->textureOffsets = textureOffsets;
    copy->textureScales = textureScales;
    return copy;
}

} // namespace Engine
