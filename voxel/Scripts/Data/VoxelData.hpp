#pragma once
// The shape of a voxel object: a dense grid of cells in native memory, indexed x + width * (y + height * z), and
// the colour palette its cells index. Jobs read the arrays directly; the owner releases them once with Dispose.

#include "voxel/Scripts/Data/CachedVoxelData.hpp"
#include "voxel/Scripts/Data/Voxel.hpp"
#include "voxel/Scripts/Data/VoxelModel.hpp"

#include "engine/core/Vector3Int.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/jobs/NativeArray.hpp"

#include <span>

namespace Krumbel {

class VoxelData {
public:
    Engine::NativeArray<Voxel> voxels;
    Engine::NativeArray<Engine::Vector4> palette; // RGBA, 0..1, indexed by Voxel::color
    Engine::Vector3Int length;

    // Every constructor copies its inputs into new arrays and throws std::invalid_argument when the cell count is
    // not the product of the lengths or a filled cell's colour is not in the palette.
    VoxelData(std::span<const Voxel> voxels, std::span<const Engine::Vector4> palette, Engine::Vector3Int length);
    VoxelData(std::span<const Voxel> voxels, const Engine::NativeArray<Engine::Vector4>& palette,
              Engine::Vector3Int length);
    VoxelData(Engine::NativeSlice<Voxel> voxels, const Engine::NativeArray<Engine::Vector4>& palette,
              Engine::Vector3Int length);
    // The import of a model: the size cut down to whole cells, the palette rebuilt from the distinct cell colours
    // in first-seen order (alpha 1), a later cell at the same position winning. A cell outside the grid logs a
    // warning and throws std::out_of_range; nothing stays allocated.
    explicit VoxelData(const VoxelModel& model);
    explicit VoxelData(const CachedVoxelData& cached);

    VoxelData(VoxelData&&) noexcept = default;
    VoxelData& operator=(VoxelData&&) noexcept = default;

    static constexpr int To1D(int x, int y, int z, Engine::Vector3Int length) noexcept {
        return x + length.x * (y + length.y * z);
    }
    int Volume() const noexcept { return length.x * length.y * length.z; }

    bool IsEmpty() const noexcept;
    // Stops at the first count above min instead of counting the whole grid.
    bool ActiveCountLarger(int min) const noexcept;
    // Grids of 200 cells or more are counted by a job run on this thread, smaller ones by a plain loop.
    int GetActiveVoxelCount() const;

    CachedVoxelData ToCachedVoxelData() const;

    // Releases both arrays; later calls do nothing. The data must not be used afterwards.
    void Dispose() noexcept;

    static constexpr int jobCountThreshold = 200;

private:
    static void Validate(std::span<const Voxel> cells, std::size_t paletteLength, Engine::Vector3Int length);
};

} // namespace Krumbel
