// Writes our procedural voxel models (tower, arch, terrain, figure, pyramid) as .vox files into a folder.
// Usage: vox_generator <output folder>. The output is deterministic, so regenerated files only differ when
// the shapes here change.

#include "engine/assets/VoxWriter.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::VoxColor;
using Engine::VoxFile;
using Engine::VoxModel;

// Colour indices of the palette every model shares.
enum Colour : std::uint8_t {
    Stone = 1,
    DarkStone,
    RoofRed,
    Sand,
    DarkSand,
    Water,
    Grass,
    Rock,
    Snow,
    Skin,
    Shirt,
    Trousers,
    Shoes,
    Hair,
    Gold,
};

VoxFile PaletteFile() {
    VoxFile file;
    const VoxColor colours[] = {
        {150, 150, 155, 255}, {95, 95, 105, 255}, {170, 50, 40, 255},   {222, 196, 140, 255}, {190, 160, 105, 255},
        {50, 110, 190, 255},  {85, 160, 65, 255}, {120, 110, 100, 255}, {240, 245, 250, 255}, {240, 190, 150, 255},
        {200, 60, 60, 255},   {50, 70, 130, 255}, {60, 40, 30, 255},    {90, 60, 30, 255},    {230, 180, 40, 255},
    };
    for (std::size_t i = 0; i < std::size(colours); ++i)
        file.palette[i] = colours[i];
    return file;
}

// A dense grid filled by the shapes below; voxels come out in x-fastest order.
class Grid {
public:
    Grid(int x, int y, int z) : _x(x), _y(y), _z(z), _cells(static_cast<std::size_t>(x * y * z), 0) {}

    void Set(int x, int y, int z, std::uint8_t colour) {
        if (x >= 0 && y >= 0 && z >= 0 && x < _x && y < _y && z < _z) _cells[Index(x, y, z)] = colour;
    }

    void Fill(int x0, int y0, int z0, int x1, int y1, int z1, std::uint8_t colour) {
        for (int z = z0; z < z1; ++z)
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    Set(x, y, z, colour);
    }

    VoxModel ToModel() const {
        VoxModel model{_x, _y, _z, {}};
        for (int z = 0; z < _z; ++z)
            for (int y = 0; y < _y; ++y)
                for (int x = 0; x < _x; ++x)
                    if (const std::uint8_t colour = _cells[Index(x, y, z)])
                        model.voxels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                static_cast<std::uint8_t>(z), colour});
        return model;
    }

    int x() const noexcept { return _x; }
    int y() const noexcept { return _y; }
    int z() const noexcept { return _z; }

private:
    std::size_t Index(int x, int y, int z) const noexcept { return static_cast<std::size_t>(x + _x * (y + _y * z)); }

    int _x, _y, _z;
    std::vector<std::uint8_t> _cells;
};

// Two round towers with battlements joined by a wall; no deeper than one body's carve reaches front to back.
Grid Tower() {
    Grid grid(26, 13, 20);
    const float centreY = 6.f;
    for (const float centreX : {6.f, 19.f})
        for (int z = 0; z < 20; ++z)
            for (int y = 0; y < 13; ++y)
                for (int x = 0; x < 26; ++x) {
                    const float radius = std::hypot(x - centreX, y - centreY);
                    const bool merlon = ((x + y) / 2) % 2 == 0;
                    const bool body = z < 17 && radius <= 6.f;
                    const bool battlement = z >= 17 && radius <= 6.f && radius > 4.2f && merlon;
                    if (body || battlement) grid.Set(x, y, z, z % 5 == 4 || z >= 17 ? DarkStone : Stone);
                }
    grid.Fill(6, 3, 0, 20, 9, 13, Stone);
    return grid;
}

// Two broad pillars carrying a half-round arch with a gold keystone; the opening is narrower than a body's carve,
// so a drop through it still bites the pillars.
Grid Arch() {
    Grid grid(26, 10, 22);
    grid.Fill(0, 0, 0, 26, 10, 2, DarkSand);
    const float cx = 12.5f, cz = 11.f, inner = 5.f, outer = 12.5f;
    for (int z = 2; z < 22; ++z)
        for (int x = 0; x < 26; ++x) {
            const float dx = x - cx, dz = z - cz;
            const float r = std::hypot(dx, dz);
            const bool pillar = z < cz && std::abs(dx) >= inner && std::abs(dx) <= outer;
            const bool curve = z >= cz && r >= inner && r <= outer;
            if (!pillar && !curve) continue;
            const bool keystone = z >= cz && std::abs(dx) < 2.f;
            grid.Fill(x, 1, z, x + 1, 9, z + 1, keystone ? Gold : ((x / 4 + z / 3) % 2 ? Sand : DarkSand));
        }
    return grid;
}

// Smooth value noise of one octave on a lattice of the given spacing.
float ValueNoise(float x, float y, std::uint32_t seed) {
    const auto lattice = [seed](int ix, int iy) {
        std::uint32_t h =
            static_cast<std::uint32_t>(ix) * 374761393u + static_cast<std::uint32_t>(iy) * 668265263u + seed;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.f;
    };
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * sx;
    const float bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Rolling hills around a lake: water, sand, grass, rock and snow by height. Its depth is one body's carve, so the two
// bodies dropped side by side reach every part.
Grid Terrain() {
    Grid grid(28, 14, 12);
    constexpr int waterLevel = 2;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 28; ++x) {
            const float n = 0.6f * ValueNoise(x / 7.f, y / 7.f, 17u) + 0.3f * ValueNoise(x / 3.5f, y / 3.5f, 29u) +
                            0.1f * ValueNoise(x / 1.75f, y / 1.75f, 41u);
            const int height = 1 + static_cast<int>(n * 11.f);
            for (int z = 0; z < std::max(height, waterLevel); ++z) {
                std::uint8_t colour = Rock;
                if (z >= height)
                    colour = Water;
                else if (height <= waterLevel + 1)
                    colour = Sand;
                else if (z >= 9)
                    colour = Snow;
                else if (z >= 7)
                    colour = Rock;
                else if (z == height - 1)
                    colour = Grass;
                else
                    colour = z < height - 2 ? Rock : DarkSand;
                grid.Set(x, y, z, colour);
            }
        }
    return grid;
}

// A blocky character in a wide stance with its arms held out: shoes, legs, shirt with arms, head with hair.
Grid Figure() {
    Grid grid(28, 6, 27);
    grid.Fill(0, 0, 0, 6, 6, 2, Shoes);
    grid.Fill(22, 0, 0, 28, 6, 2, Shoes);
    grid.Fill(1, 1, 2, 5, 5, 10, Trousers);
    grid.Fill(23, 1, 2, 27, 5, 10, Trousers);
    grid.Fill(1, 1, 10, 27, 5, 12, Trousers);
    grid.Fill(8, 0, 12, 20, 6, 20, Shirt);
    grid.Fill(2, 1, 16, 8, 5, 19, Shirt);
    grid.Fill(20, 1, 16, 26, 5, 19, Shirt);
    grid.Fill(0, 1, 16, 2, 5, 19, Skin);
    grid.Fill(26, 1, 16, 28, 5, 19, Skin);
    grid.Fill(12, 2, 20, 16, 4, 21, Skin);
    grid.Fill(10, 0, 21, 18, 6, 26, Skin);
    grid.Fill(10, 0, 26, 18, 6, 27, Hair);
    grid.Fill(10, 5, 22, 18, 6, 26, Hair);
    grid.Set(12, 0, 23, Shoes); // eyes on the front face
    grid.Set(15, 0, 23, Shoes);
    return grid;
}

// A stepped pyramid whose courses alternate two sand tones, with a gold cap.
Grid Pyramid() {
    Grid grid(41, 41, 21);
    for (int z = 0; z < 20; ++z)
        grid.Fill(z, z, z, 41 - z, 41 - z, z + 1, z % 2 ? DarkSand : Sand);
    grid.Set(20, 20, 20, Gold);
    return grid;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(), code.message().c_str());
        return 1;
    }
    const std::pair<const char*, std::function<Grid()>> models[] = {
        {"tower", Tower}, {"arch", Arch}, {"terrain", Terrain}, {"figure", Figure}, {"pyramid", Pyramid}};
    for (const auto& [name, build] : models) {
        VoxFile file = PaletteFile();
        file.models.push_back(build().ToModel());
        const std::filesystem::path path = folder / (std::string(name) + ".vox");
        if (!Engine::VoxWriter::ToPath(file, path)) return 1;
        std::printf("%s: %d x %d x %d, %zu voxels\n", path.string().c_str(), file.models[0].sizeX, file.models[0].sizeY,
                    file.models[0].sizeZ, file.models[0].voxels.size());
    }
    return 0;
}
