#pragma once
// Reads .vox voxel model files from bytes or from a path into a VoxFile, or says clearly why it cannot.
// Hostile input is bounded everywhere: no read past a chunk, no allocation beyond what the bytes hold.

#include "engine/assets/VoxFile.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// Either a file or, when `file` is empty, the reason in `error`.
struct VoxReadResult {
    std::optional<VoxFile> file;
    std::string error;

    explicit operator bool() const noexcept { return file.has_value(); }
};

class VoxReader {
public:
    // Models come in file order; without a palette chunk the palette is VoxFile::DefaultPalette().
    static VoxReadResult FromBytes(std::span<const std::uint8_t> bytes);
    // As FromBytes; the error names the path.
    static VoxReadResult FromPath(const std::filesystem::path& path);
};

} // namespace Engine
