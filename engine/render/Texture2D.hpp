#pragma once
// Texture2D: a width by height grid of colours held on the CPU (row 0 at the bottom, as sampling sees it), for
// materials and sprites; PNG files of the assets folder load as textures. The window uploads it again whenever
// its revision moves on.

#include "engine/core/Asset.hpp"
#include "engine/core/Color.hpp"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class Texture2D : public Asset {
public:
    Texture2D() = default;
    Texture2D(int width, int height) {
        if (width < 0 || height < 0) throw std::invalid_argument("Texture2D: negative size");
        _width = width;
        _height = height;
        _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color(1, 1, 1, 1));
    }
    int width() const noexcept { return _width; }
    int height() const noexcept { return _height; }
    // Coordinates outside the texture clamp to its edge, as sampling does.
    Color GetPixel(int x, int y) const { return _pixels.at(Index(x, y)); }
    void SetPixel(int x, int y, const Color& color) {
        _pixels.at(Index(x, y)) = color;
        ++_revision;
    }
    // The largest side an image file may have; a bigger one is refused before it is decoded.
    static constexpr int MaxSize = 8192;
    // Replaces size and pixels with a decoded PNG (or any image format the decoder knows); on failure the texture
    // is left as it was and error says why.
    bool LoadImage(std::span<const std::uint8_t> bytes, std::string& error);
    // Counts every change of the pixels.
    std::uint64_t revision() const noexcept { return _revision; }

private:
    std::size_t Index(int x, int y) const {
        if (_width == 0 || _height == 0) throw std::out_of_range("Texture2D: empty texture");
        x = x < 0 ? 0 : x >= _width ? _width - 1 : x;
        y = y < 0 ? 0 : y >= _height ? _height - 1 : y;
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }
    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
    std::uint64_t _revision = 0;
};

} // namespace Engine
