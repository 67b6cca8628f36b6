/*
 * Builds the native grid and palette of a voxel object from spans, cached vectors or an imported
 * model, and answers how many of its cells are filled. Inputs that already are grids funnel
 * through one constructor, which validates them before it allocates. A model instead has its
 * sparse cells sorted into a zeroed grid while its palette grows colour by colour. Both arrays are
 * persistent allocations that Dispose releases together.
 */
#include "voxel/Scripts/Data/VoxelData.hpp"

#include "voxel/Scripts/Data/VoxelCountJob.hpp"

#include "engine/core/Log.hpp"
#include "engine/jobs/JobSystem.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Krumbel {

namespace {

std::string SizeText(Engine::Vector3Int length) {
    return std::to_string(length.x) + "x" + std::to_string(length.y) + "x" + std::to_string(length.z);
}

int FloorToLength(float size) {
    const float floored = std::floor(size);
    // The test is negated so that NaN, which fails every comparison, is rejected too. The upper
    // bound keeps the cast to int in range. A size of 3.7 becomes 3, while -0.5 floors to -1 and
    // throws.
    if (!(floored >= 0.f && floored <= static_cast<float>(std::numeric_limits<int>::max() / 2)))
        throw std::invalid_argument("A model size must be a finite, non-negative number of cells, not " +
                                    std::to_string(size));
    return static_cast<int>(floored);
}

// The model palette in first-seen order with an open-addressed index over it: every cell asks for its colour, so
// the lookup must stay constant time, and a .vox model holds at most 256 colours, so the table never fills.
class PaletteBuilder {
public:
    static constexpr std::size_t maxColors = 256;

    std::uint8_t IndexOf(Engine::Color32 color) {
        const std::uint32_t key = Pack(color);
        std::size_t slot = Hash(key);
        // Linear probing: the walk ends at the colour's own slot or at the first free one. With
        // 512 slots and at most 256 in use, a free slot is always found.
        while (_slots[slot].used) {
            if (_slots[slot].key == key) return _slots[slot].index;
            // The mask wraps slot 511 back to 0, which works because slotCount is a power of two.
            slot = (slot + 1) & (slotCount - 1);
        }
        // Reached only for a colour not seen before, so a full palette still resolves its known
        // colours. The limit also keeps the largest index at 255, which fits the byte in a cell.
        if (_colors.size() == maxColors)
            throw std::invalid_argument("A model holds more than " + std::to_string(maxColors) +
                                        " distinct colours, more than a cell's colour index can address");
        _slots[slot] = {key, static_cast<std::uint8_t>(_colors.size()), true};
        _colors.push_back(color);
        return _slots[slot].index;
    }

    std::vector<Engine::Vector4> Palette() const {
        std::vector<Engine::Vector4> palette;
        palette.reserve(_colors.size());
        for (const Engine::Color32& c : _colors)
            palette.emplace_back(c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f);
        return palette;
    }

private:
    static constexpr std::size_t slotCount = 2 * maxColors;
    struct Slot {
        std::uint32_t key = 0;
        std::uint8_t index = 0;
        bool used = false;
    };

    // Alpha is part of the key, so two colours that differ only in alpha get separate indices
    // although Palette stores alpha 1 for both.
    static std::uint32_t Pack(Engine::Color32 c) noexcept {
        return std::uint32_t(c.r) | std::uint32_t(c.g) << 8 | std::uint32_t(c.b) << 16 | std::uint32_t(c.a) << 24;
    }
    static std::size_t Hash(std::uint32_t key) noexcept {
        // Takes the top nine bits of the 32-bit product, giving 0 to 511, exactly the range of
        // slots.
        return static_cast<std::size_t>((key * 0x9E3779B1u) >> 23) & (slotCount - 1);
    }

    std::array<Slot, slotCount> _slots{};
    std::vector<Engine::Color32> _colors;
};

} // namespace

VoxelData::VoxelData(std::span<const Voxel> voxels, std::span<const Engine::Vector4> palette, Engine::Vector3Int length)
    : length(length) {
    // Runs before either allocation, so a rejected input throws without having reserved native
    // memory.
    Validate(voxels, palette.size(), length);
    this->voxels = Engine::NativeArray<Voxel>(voxels, Engine::Allocator::Persistent);
    this->palette = Engine::NativeArray<Engine::Vector4>(palette, Engine::Allocator::Persistent);
}

VoxelData::VoxelData(std::span<const Voxel> voxels, const Engine::NativeArray<Engine::Vector4>& palette,
                     Engine::Vector3Int length)
    : VoxelData(voxels, palette.AsSpan(), length) {}

VoxelData::VoxelData(Engine::NativeSlice<Voxel> voxels, const Engine::NativeArray<Engine::Vector4>& palette,
                     Engine::Vector3Int length)
    : VoxelData(std::span<const Voxel>(voxels.AsSpan()), palette.AsSpan(), length) {}

VoxelData::VoxelData(const CachedVoxelData& cached) : VoxelData(cached.voxels, cached.palette, cached.length) {}

VoxelData::VoxelData(const VoxelModel& model)
    : length(FloorToLength(model.size.x), FloorToLength(model.size.y), FloorToLength(model.size.z)) {
    // Widened before multiplying: 2000x2000x2000 is 8,000,000,000 cells, which must be refused
    // below rather than wrap around in an int.
    const long long cells = static_cast<long long>(length.x) * length.y * length.z;
    if (cells > std::numeric_limits<int>::max())
        throw std::invalid_argument("A model of " + SizeText(length) + " cells is too large for one grid");

    PaletteBuilder colors;
    // Cleared memory makes every position the model doesn't list an empty cell. The grid stays a
    // local until all cells are placed.
    Engine::NativeArray<Voxel> grid(static_cast<int>(cells), Engine::Allocator::Persistent,
                                    Engine::NativeArrayOptions::ClearMemory);
    for (std::size_t i = 0; i < model.voxels.size(); ++i) {
        const VoxelModel::Cell& cell = model.voxels[i];
        // Must come before To1D: an x equal to length.x would otherwise land silently in the next
        // row.
        if (cell.x < 0 || cell.y < 0 || cell.z < 0 || cell.x >= length.x || cell.y >= length.y || cell.z >= length.z) {
            const std::string failure = "Position is outside the grid of " + SizeText(length) + " cells.";
            Engine::Log::Warning("Error sorting Voxel Array! \n Voxel: " + std::to_string(i) +
                                 ", Array Position: " + std::to_string(cell.x) + "/" + std::to_string(cell.y) + "/" +
                                 std::to_string(cell.z) + failure);
            throw std::out_of_range(failure);
        }
        // In a 4x3x2 grid, cell (1, 2, 1) goes to 1 + 4 * (2 + 3 * 1) = 21. When a later cell
        // overwrites it, the earlier colour keeps its palette entry.
        grid[To1D(cell.x, cell.y, cell.z, length)] = Voxel(colors.IndexOf(cell.color), 1);
    }
    voxels = std::move(grid);
    const std::vector<Engine::Vector4> colorList = colors.Palette();
    palette = Engine::NativeArray<Engine::Vector4>(std::span<const Engine::Vector4>(colorList),
                                                   Engine::Allocator::Persistent);
}

void VoxelData::Validate(std::span<const Voxel> cells, std::size_t paletteLength, Engine::Vector3Int length) {
    if (length.x < 0 || length.y < 0 || length.z < 0)
        throw std::invalid_argument("Voxel grid lengths must not be negative: " + SizeText(length));
    const long long expected = static_cast<long long>(length.x) * length.y * length.z;
    if (expected != static_cast<long long>(cells.size()))
        throw std::invalid_argument("A voxel grid of " + SizeText(length) + " needs " + std::to_string(expected) +
                                    " cells, not " + std::to_string(cells.size()));
    // Empty cells are exempt, so their colour may hold any value. With an empty palette, only a
    // grid without filled cells passes.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].active != 0 && cells[i].color >= paletteLength)
            throw std::invalid_argument("Cell " + std::to_string(i) + " uses colour " + std::to_string(cells[i].color) +
                                        " of a palette of " + std::to_string(paletteLength));
}

bool VoxelData::IsEmpty() const noexcept {
    // Asks for more than zero filled cells, so the scan ends at the first one found.
    return !ActiveCountLarger(0);
}

bool VoxelData::ActiveCountLarger(int min) const noexcept {
    // Even a grid without filled cells has a count of 0, which is above any negative min.
    if (min < 0) return true;
    int count = 0;
    // The count is raised before the comparison: with min 2, the third filled cell returns true
    // and exactly two give false.
    for (const Voxel& voxel : voxels)
        if (voxel.active != 0 && ++count > min) return true;
    return false;
}

int VoxelData::GetActiveVoxelCount() const {
    // A 5x5x8 grid has 200 cells and takes the job path; one of 199 is counted here without
    // allocating an output array.
    if (voxels.Length() < jobCountThreshold) return VoxelCountJob::CountActive(voxels);
    Engine::NativeArray<int> output(1, Engine::Allocator::TempJob, Engine::NativeArrayOptions::ClearMemory);
    Engine::JobSystem::Run(VoxelCountJob{voxels, output});
    return output[0];
}

// The vectors own their elements, so the result stays usable after this data is disposed.
CachedVoxelData VoxelData::ToCachedVoxelData() const {
    return CachedVoxelData(voxels.ToVector(), palette.ToVector(), length);
}

void VoxelData::Dispose() noexcept {
    voxels.Dispose();
    palette.Dispose();
}

} // namespace Krumbel
