/*
 * Turns a TrueType file into a bitmap of glyphs plus per-glyph boxes, then uses those boxes to
 * place and measure text. Load bakes once with stb_truetype and copies the metrics into _chars;
 * Layout and MeasureWidth later read them through Index, so the three must agree on one character
 * range. Both advance the pen by the same xadvance, with no kerning, so a measured width matches
 * where Layout leaves its pen.
 */
#include "engine/render/FontAtlas.hpp"

#include "engine/core/Log.hpp"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace Engine {

std::filesystem::path FontAtlas::DefaultFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// A missing file and an empty one end the same way: the stream yields no bytes, an error is logged
// and nullptr comes back. The atlas starts zeroed, so texels outside the glyphs have no coverage.
std::unique_ptr<FontAtlas> FontAtlas::Load(const std::filesystem::path& ttf, float pixelHeight, int atlasSize) {
    std::ifstream file(ttf, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (data.empty()) {
        Log::Error("The font '" + ttf.string() + "' could not be read.");
        return nullptr;
    }
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    atlas->_size = atlasSize;
    atlas->_pixelHeight = pixelHeight;
    atlas->_pixels.assign(static_cast<std::size_t>(atlasSize) * atlasSize, 0);
    stbtt_bakedchar baked[CharCount];
    const int rows = stbtt_BakeFontBitmap(data.data(), 0, pixelHeight, atlas->_pixels.data(), atlasSize, atlasSize,
                                          FirstChar, CharCount, baked);
    // stb_truetype returns a positive row count only when every requested glyph fitted, so zero or
    // a negative result rejects the partly filled atlas.
    if (rows <= 0) {
        Log::Error("The font '" + ttf.string() + "' does not fit an atlas of " + std::to_string(atlasSize) +
                   " pixels.");
        return nullptr;
    }
    for (int i = 0; i < CharCount; ++i)
        atlas->_chars[i] = {baked[i].x0,   baked[i].y0,   baked[i].x1,      baked[i].y1,
                            baked[i].xoff, baked[i].yoff, baked[i].xadvance};
    return atlas;
}

// The cast to unsigned char keeps bytes above 127 from turning negative. 'A' (65) gives 33, while
// a newline (10) is out of range and gives 31, the slot of '?'.
int FontAtlas::Index(char c) noexcept {
    const int code = static_cast<unsigned char>(c);
    return (code >= FirstChar && code < FirstChar + CharCount) ? code - FirstChar : '?' - FirstChar;
}

// Yields one quad per byte, spaces included, so multi-byte text gives several '?' quads. Box
// corners are atlas texels: with a 512 atlas, texel 128 becomes coordinate 0.25.
std::vector<GlyphQuad> FontAtlas::Layout(std::string_view text) const {
    std::vector<GlyphQuad> quads;
    quads.reserve(text.size());
    const float inverse = 1.f / static_cast<float>(_size);
    float penX = 0.f;
    for (char c : text) {
        const Baked& b = _chars[Index(c)];
        const float x0 = penX + b.xoff;
        const float y0 = b.yoff;
        quads.push_back({x0, y0, x0 + (b.x1 - b.x0), y0 + (b.y1 - b.y0), b.x0 * inverse, b.y0 * inverse, b.x1 * inverse,
                         b.y1 * inverse});
        penX += b.xadvance;
    }
    return quads;
}

float FontAtlas::MeasureWidth(std::string_view text) const {
    float width = 0.f;
    for (char c : text)
        width += _chars[Index(c)].xadvance;
    return width;
}

} // namespace Engine
