#pragma once
// Small PNG files made by the tests themselves: an image described pixel by pixel, written where a test needs it.

#include "engine/core/Color32.hpp"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace Engine::Testing {

// pixel(x, row) gives the colour of a pixel; row 0 is the image's top row, as the file stores it.
inline bool WritePng(const std::filesystem::path& file, int width, int height,
                     const std::function<Color32(int x, int row)>& pixel) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const Color32 c = pixel(x, row);
            unsigned char* p = &bytes[(static_cast<std::size_t>(row) * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    std::filesystem::create_directories(file.parent_path());
    // Screenshots flip their rows on writing; these images never do.
    stbi_flip_vertically_on_write(0);
    return stbi_write_png(file.string().c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}

} // namespace Engine::Testing
