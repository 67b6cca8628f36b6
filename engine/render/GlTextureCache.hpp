#pragma once
// GlTextureCache: the GPU copies of CPU textures (RGBA, linear filtering, repeating), uploaded on first use and
// again whenever the texture's revision moves on; entries of textures not drawn in a frame are dropped. Named
// sprites are looked up once: one that is missing warns once and then stays empty.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class Sprite;
class Texture2D;

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture name of the texture's current pixels; 0 for an empty texture.
    unsigned Get(const Texture2D& texture);
    // The named sprite (see Sprite::Find), or nullptr.
    const Sprite* FindSprite(const std::string& name);
    // Frees the copies of textures not drawn since the last call.
    void Sweep();

private:
    struct Entry {
        unsigned name = 0;
        std::uint64_t revision = ~0ull;
        bool used = false;
    };
    std::unordered_map<std::int32_t, Entry> _entries;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
};

} // namespace Engine
