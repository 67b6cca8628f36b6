#pragma once
// Writes a VoxFile in the .vox format, for our model generator and for test fixtures.
// The output always reads back to the same VoxFile (the default palette when the palette chunk is left out).

#include "engine/assets/VoxFile.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

struct VoxWriteOptions {
    bool writePalette = true; // false leaves the reader to fall back to the default palette
    bool writePack = false;   // a model-count chunk ahead of the models
};

class VoxWriter {
public:
    // Throws std::invalid_argument for a model the reader would reject: a size outside 1..256, a voxel outside
    // its model or of colour index 0.
    static std::vector<std::uint8_t> ToBytes(const VoxFile& file, VoxWriteOptions options = {});
    // As ToBytes; logs an error and returns false when the file cannot be written.
    static bool ToPath(const VoxFile& file, const std::filesystem::path& path, VoxWriteOptions options = {});
};

} // namespace Engine
