/*
 * Decodes image files into a bottom-up grid of float colours and registers that decoder for PNG
 * assets. LoadImage works on local data and touches the texture only once everything has
 * succeeded.
 */
#include "engine/render/Texture2D.hpp"

#include "engine/core/AssetDatabase.hpp"

#include <stb/stb_image.h>

#include <limits>
#include <memory>
#include <string>

namespace Engine {
namespace {

// The comma expression runs the registration during static initialisation and yields true. A
// failed load gives a null texture, with the reason in error.
const bool pngRegistered =
    (AssetDatabase::RegisterFileType(".png",
                                     [](std::span<const std::uint8_t> bytes, std::string& error) {
                                         auto texture = std::make_shared<Texture2D>();
                                         return texture->LoadImage(bytes, error) ? texture : nullptr;
                                     }),
     true);

} // namespace

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, std::string& error) {
    // The decoder takes its length as an int, so larger inputs must be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = bytes.empty() ? "the file is empty" : "the file is too large";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    const int length = static_cast<int>(bytes.size());
    // Reads only the header for the size check. If even that fails, the decode below reports the
    // reason.
    if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) &&
        (width > MaxSize || height > MaxSize)) {
        error = "the image is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
                std::to_string(MaxSize) + " on a side";
        return false;
    }
    // The 4 asks for RGBA whatever channels the file has; the deleter frees the buffer on every
    // return path.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), stbi_image_free);
    if (!decoded) {
        error = std::string("not a readable image (") + stbi_failure_reason() + ")";
        return false;
    }
    std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Image files store their top row first; the texture keeps its bottom row first.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With height 3, y = 0 reads file row 2 and y = 2 reads row 0.
            const stbi_uc* p = decoded.get() + (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
            pixels[static_cast<std::size_t>(y) * width + x] =
                Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f);
        }
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    ++_revision;
    return true;
}

} // namespace Engine
