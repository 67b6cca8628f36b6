#pragma once
// One voxel model as the import into VoxelData reads it: a size per axis and coloured cells, in the engine's
// y-up axes. Built from a read .vox file; a file that cannot be read gives a logged error and no models.

#include "engine/assets/VoxFile.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Vector3.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Krumbel {

struct VoxelModel {
    struct Cell {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
        Engine::Color32 color; // channels 0..255
    };

    Engine::Vector3 size; // cells per axis; a fractional size is cut down to whole cells by the import
    std::vector<Cell> voxels;

    // The model at `index` (std::out_of_range past the last one), turned into the engine's axes.
    static VoxelModel FromFile(const Engine::VoxFile& file, int index);
    // Every model of the file in file order, or none with a logged error when the bytes are not a valid file.
    static std::optional<std::vector<VoxelModel>> ReadAll(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<VoxelModel>> ReadAll(const std::filesystem::path& path);
};

} // namespace Krumbel
