/*
 * Serves files and folder listings below one root directory, addressed by relative path. A request
 * first goes through Resolve, which checks the path text and then where the path really lands;
 * only then does the calling method look at the file or folder itself. Failures come back as
 * FileResult values, except in Exists, which logs a refusal and answers false.
 */
#include "engine/assets/StreamingAssets.hpp"

#include "engine/assets/RelativePath.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;

StreamingAssets::StreamingAssets(fs::path root) : _root(std::move(root)) {}

FileResult<fs::path> StreamingAssets::Resolve(std::string_view relPath, bool allowRoot) const {
    if (auto refused = RelativePath::Check(relPath, allowRoot)) return FileResult<fs::path>::Failure(*refused);
    // An empty path means the root itself; joining it with / would leave a trailing separator on
    // the result.
    fs::path full = relPath.empty() ? _root : _root / fs::path(relPath);

    std::error_code error;
    // weakly_canonical resolves links in the part that exists and merely normalises the rest, so a
    // path to a missing file still passes and the callers report its absence.
    const fs::path realRoot = fs::weakly_canonical(_root, error);
    const fs::path realFull = error ? fs::path() : fs::weakly_canonical(full, error);
    if (error) return FileResult<fs::path>::Failure("Path \"" + std::string(relPath) + "\": " + error.message());
    // The comparison goes by path components: with root /a/b, the target /a/bc becomes ../bc and
    // is refused, where a string prefix test would let it through.
    const fs::path inside = realFull.lexically_relative(realRoot);
    if (inside.empty() || *inside.begin() == "..")
        return FileResult<fs::path>::Failure("Path \"" + std::string(relPath) + "\" is refused: it leads outside " +
                                             _root.string());
    return FileResult<fs::path>::Success(std::move(full));
}

bool StreamingAssets::Exists(std::string_view relPath) const {
    auto full = Resolve(relPath, false);
    if (!full) {
        Log::Warning(full.error());
        return false;
    }
    std::error_code error;
    return fs::is_regular_file(full.value(), error);
}

FileResult<std::vector<std::uint8_t>> StreamingAssets::ReadBytes(std::string_view relPath) const {
    using Result = FileResult<std::vector<std::uint8_t>>;
    auto full = Resolve(relPath, false);
    if (!full) return Result::Failure(full.error());

    std::error_code error;
    if (!fs::is_regular_file(full.value(), error))
        return Result::Failure("File \"" + std::string(relPath) + "\" does not exist in " + _root.string());
    std::ifstream in(full.value(), std::ios::binary);
    if (!in) return Result::Failure("File \"" + std::string(relPath) + "\" cannot be opened");

    // Read to the end rather than trusting a size taken beforehand: the file may change under us.
    std::vector<std::uint8_t> bytes;
    const auto expected = fs::file_size(full.value(), error);
    if (!error) bytes.reserve(static_cast<std::size_t>(expected));
    char buffer[64 * 1024];
    // The last, short read sets the fail state yet still delivers bytes, hence the gcount test:
    // 70000 bytes arrive as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) return Result::Failure("File \"" + std::string(relPath) + "\" could not be read");
    return Result::Success(std::move(bytes));
}

FileResult<std::vector<FolderEntry>> StreamingAssets::ListFolder(std::string_view relPath) const {
    using Result = FileResult<std::vector<FolderEntry>>;
    auto full = Resolve(relPath, true);
    if (!full) return Result::Failure(full.error());

    std::error_code error;
    if (!fs::is_directory(full.value(), error))
        return Result::Failure("Folder \"" + std::string(relPath) + "\" does not exist in " + _root.string());
    std::vector<FolderEntry> entries;
    // A failed increment ends the loop through error, so a partial listing is reported below as a
    // failure.
    for (fs::directory_iterator it(full.value(), error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError);
        if (!isFolder && !it->is_regular_file(kindError)) continue;
        entries.push_back({it->path().filename().string(), isFolder});
    }
    if (error)
        return Result::Failure("Folder \"" + std::string(relPath) + "\" could not be listed: " + error.message());
    // Directory iteration has no specified order; sorting makes listings repeatable.
    std::sort(entries.begin(), entries.end());
    return Result::Success(std::move(entries));
}

} // namespace Engine
