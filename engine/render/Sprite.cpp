/*
 * Looks a sprite up by name, trying a Sprite asset first and then a plain PNG, which is wrapped in
 * a new Sprite with default border and scale.
 */
#include "engine/render/Sprite.hpp"

#include "engine/core/AssetDatabase.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <string>

namespace Engine {

ENGINE_REGISTER_ASSET(Sprite);

std::shared_ptr<Sprite> Sprite::Find(std::string_view name) {
    const std::string path = "Sprites/" + std::string(name);
    // An asset found here settles the lookup: if its texture is missing, the PNG of the same name
    // is not tried.
    if (AssetDatabase::Exists(path)) {
        auto sprite = AssetDatabase::Load<Sprite>(path);
        if (sprite && sprite->texture) return sprite;
        Log::Warning("Sprite '" + std::string(name) + "' has no readable texture.");
        return nullptr;
    }
    if (!AssetDatabase::Exists(path + ".png")) {
        Log::Warning("Sprite '" + std::string(name) + "' was not found in the assets' Sprites folder.");
        return nullptr;
    }
    auto texture = AssetDatabase::Load<Texture2D>(path + ".png");
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name(std::string(name));
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace Engine
