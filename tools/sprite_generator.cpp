// Writes the interface's sprites as PNG files into the assets' Sprites folder: the finger that shows where to drag
// in the first level. Shapes come from signed distances, so the edges are smooth at any size.
//     sprite_generator <assets folder>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Capsule {
    float ax, ay, bx, by, radius;
    float Distance(float x, float y) const {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.f, 1.f);
        return std::hypot(px - dx * t, py - dy * t) - radius;
    }
};

// A pointing hand seen from the back: a raised index finger over a fist of three folded fingers and a thumb.
float FingerDistance(float x, float y) {
    const Capsule parts[] = {
        {52, 22, 52, 92, 15},   // index finger
        {58, 104, 86, 104, 26}, // folded fingers
        {44, 112, 84, 136, 22}, // palm
        {30, 92, 40, 120, 12},  // thumb
    };
    float distance = 1e9f;
    for (const Capsule& part : parts)
        distance = std::min(distance, part.Distance(x, y));
    return distance;
}

bool WriteFinger(const std::filesystem::path& file) {
    constexpr int width = 120, height = 160;
    constexpr float outline = 4.f;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float d = FingerDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float coverage = std::clamp(0.5f - (d - outline), 0.f, 1.f);
            const float fill = std::clamp(0.5f - d, 0.f, 1.f);
            const float shade = 40.f + 215.f * fill;
            unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = p[1] = p[2] = static_cast<unsigned char>(shade);
            p[3] = static_cast<unsigned char>(255.f * coverage);
        }
    return stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sprite_generator <assets folder>\n");
        return 1;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Sprites";
    std::filesystem::create_directories(folder);
    if (!WriteFinger(folder / "finger.png")) {
        std::fprintf(stderr, "sprite_generator: could not write %s\n", (folder / "finger.png").string().c_str());
        return 1;
    }
    return 0;
}
