#pragma once
// A read-only tree of files addressed by relative '/'-separated paths: a folder on disk or a packed archive.
// Callers such as the voxel model reader use either through this interface; implementations say how they share.

#include "engine/assets/FileResult.hpp"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct FolderEntry {
    std::string name; // one segment, no '/'
    bool isFolder = false;

    auto operator<=>(const FolderEntry&) const = default;
};

class IFileSource {
public:
    virtual ~IFileSource() = default;

    // True when the path names a file (not a folder); a refused path logs a warning and answers false.
    virtual bool Exists(std::string_view relPath) const = 0;
    virtual FileResult<std::vector<std::uint8_t>> ReadBytes(std::string_view relPath) const = 0;
    // The direct children of a folder, sorted by name; the empty path is the root.
    virtual FileResult<std::vector<FolderEntry>> ListFolder(std::string_view relPath) const = 0;
};

} // namespace Engine
