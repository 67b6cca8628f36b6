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

// A round keep with darker courses every eight layers and battlements on top.
Grid Tower() {
    Grid grid(18, 18, 48);
    const float centre = 8.5f;
    for (int z = 0; z < 44; ++z)
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) {
                const float radius = std::hypot(x - centre, y - centre);
                const float limit = z < 4 ? 8.6f : 7.6f; // a wider plinth
                if (radius <= limit) grid.Set(x, y, z, z % 8 == 7 ? DarkStone : Stone);
            }
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const float radius = std::hypot(x - centre, y - centre);
            const bool merlon = ((x + y) / 3) % 2 == 0;
            if (radius <= 7.6f && radius > 5.6f && merlon) grid.Fill(x, y, 44, x + 1, y + 1, 48, DarkStone);
        }
    return grid;
}

// Two pillars carrying a half-round arch with a gold keystone.
Grid Arch() {
    Grid grid(40, 10, 34);
    grid.Fill(0, 0, 0, 40, 10, 2, DarkSand);
    const float cx = 19.5f, cz = 18.f, inner = 12.f, outer = 19.5f;
    for (int z = 2; z < 34; ++z)
        for (int x = 0; x < 40; ++x) {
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

// Rolling hills around a lake: water, sand, grass, rock and snow by height.
Grid Terrain() {
    Grid grid(48, 48, 24);
    constexpr int waterLevel = 5;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const float n = 0.6f * ValueNoise(x / 12.f, y / 12.f, 17u) + 0.3f * ValueNoise(x / 6.f, y / 6.f, 29u) +
                            0.1f * ValueNoise(x / 3.f, y / 3.f, 41u);
            const int height = 1 + static_cast<int>(n * 23.f);
            for (int z = 0; z < std::max(height, waterLevel); ++z) {
                std::uint8_t colour = Rock;
                if (z >= height)
                    colour = Water;
                else if (height <= waterLevel + 1)
                    colour = Sand;
                else if (z >= 18)
                    colour = Snow;
                else if (z >= 13)
                    colour = Rock;
                else if (z == height - 1)
                    colour = Grass;
                else
                    colour = z < height - 3 ? Rock : DarkSand;
                grid.Set(x, y, z, colour);
            }
        }
    return grid;
}

// A blocky standing character: shoes, legs, shirt with arms, head with hair.
Grid Figure() {
    Grid grid(18, 8, 40);
    grid.Fill(4, 1, 0, 8, 7, 2, Shoes);
    grid.Fill(10, 1, 0, 14, 7, 2, Shoes);
    grid.Fill(4, 2, 2, 8, 6, 16, Trousers);
    grid.Fill(10, 2, 2, 14, 6, 16, Trousers);
    grid.Fill(4, 2, 16, 14, 6, 18, Trousers);
    grid.Fill(3, 1, 18, 15, 7, 29, Shirt);
    grid.Fill(0, 2, 19, 3, 6, 29, Shirt);
    grid.Fill(15, 2, 19, 18, 6, 29, Shirt);
    grid.Fill(0, 2, 15, 3, 6, 19, Skin);
    grid.Fill(15, 2, 15, 18, 6, 19, Skin);
    grid.Fill(7, 3, 29, 11, 5, 30, Skin);
    grid.Fill(5, 1, 30, 13, 7, 38, Skin);
    grid.Fill(5, 1, 38, 13, 7, 40, Hair);
    grid.Fill(5, 6, 32, 13, 7, 38, Hair);
    grid.Set(7, 0, 34, Shoes); // eyes on the front face
    grid.Set(10, 0, 34, Shoes);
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
