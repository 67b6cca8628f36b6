/*
 * Converts CPU textures to 8-bit RGBA and keeps one OpenGL texture per instance ID, refreshed when
 * the revision changes. Get marks what is drawn, and Sweep deletes the unmarked textures and
 * resets the marks, so it belongs after the last draw of a frame. Sprites found by name live in a
 * separate map that Sweep does not touch.
 */
#include "engine/render/GlTextureCache.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 128 and 1 becomes 255. Values
// outside 0 to 1 are clamped first.
unsigned char ToByte(float channel) noexcept {
    return static_cast<unsigned char>(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f);
}

} // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : _entries)
        glDeleteTextures(1, &entry.name);
}

// An upload changes the texture bound to the active unit, while a cache hit binds nothing, so
// callers bind the returned name themselves.
unsigned GlTextureCache::Get(const Texture2D& texture) {
    if (texture.width() == 0 || texture.height() == 0) return 0;
    Entry& entry = _entries[texture.GetInstanceID()];
    entry.used = true;
    if (entry.revision == texture.revision()) return entry.name;
    entry.revision = texture.revision();
    std::vector<unsigned char> bytes(static_cast<std::size_t>(texture.width()) * texture.height() * 4);
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            const Color c = texture.GetPixel(x, y);
            // Pixels are packed row by row, four bytes each: in a texture 4 wide, pixel (1, 2)
            // starts at byte 36.
            unsigned char* p = &bytes[(static_cast<std::size_t>(y) * texture.width() + x) * 4];
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    if (!entry.name) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 of the texture is its bottom, which is where OpenGL puts v = 0.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    // There is one mip level, and OpenGL's default minifying filter expects a full chain, so
    // without this line the texture would be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return entry.name;
}

// A failed lookup is stored as an empty pointer, so a sprite that becomes available later under
// that name is not picked up. The map shares ownership, which keeps the returned pointer valid as
// long as the cache lives.
const Sprite* GlTextureCache::FindSprite(const std::string& name) {
    auto it = _sprites.find(name);
    if (it == _sprites.end()) it = _sprites.emplace(name, Sprite::Find(name)).first;
    return it->second.get();
}

void GlTextureCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.name);
            it = _entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace Engine
