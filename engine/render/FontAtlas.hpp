#pragma once
// FontAtlas: printable ASCII of one TrueType font baked into an 8-bit coverage bitmap, with the quads that lay a
// line of text out from a baseline. Pure CPU data; a renderer uploads `pixels` once as a texture.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

struct GlyphQuad {
    float x0, y0, x1, y1; // pixels, y growing downward from the baseline
    float u0, v0, u1, v1; // atlas coordinates in [0, 1]
};

class FontAtlas {
public:
    static constexpr int FirstChar = 32;
    static constexpr int CharCount = 95;

    // The font at the given pixel height, or nullptr with a logged error when the file cannot be read or baked.
    static std::unique_ptr<FontAtlas> Load(const std::filesystem::path& ttf, float pixelHeight, int atlasSize = 512);
    // The regular system sans-serif the game's texts use.
    static std::filesystem::path DefaultFontPath();

    int atlasSize() const noexcept { return _size; }
    float pixelHeight() const noexcept { return _pixelHeight; }
    const std::vector<std::uint8_t>& pixels() const noexcept { return _pixels; }
    // Quads of the text laid out from (0, 0); characters outside printable ASCII are drawn as '?'.
    std::vector<GlyphQuad> Layout(std::string_view text) const;
    float MeasureWidth(std::string_view text) const;

private:
    struct Baked {
        std::uint16_t x0, y0, x1, y1;
        float xoff, yoff, xadvance;
    };
    FontAtlas() = default;
    static int Index(char c) noexcept;

    int _size = 0;
    float _pixelHeight = 0;
    std::vector<std::uint8_t> _pixels;
    std::array<Baked, CharCount> _chars{};
};

} // namespace Engine
