#pragma once
// The streaming-assets folder on disk: files shipped beside the application, read by relative path.
// The root is fixed at construction, so every method may be called from any thread at once.

#include "engine/assets/IFileSource.hpp"

#include <filesystem>

namespace Engine {

class StreamingAssets final : public IFileSource {
public:
    // Where the folder sits relative to the application's working root; the runtime resolves it.
    static constexpr std::string_view DefaultFolder = "assets/StreamingAssets";

    explicit StreamingAssets(std::filesystem::path root);

    const std::filesystem::path& root() const noexcept { return _root; }

    bool Exists(std::string_view relPath) const override;
    FileResult<std::vector<std::uint8_t>> ReadBytes(std::string_view relPath) const override;
    FileResult<std::vector<FolderEntry>> ListFolder(std::string_view relPath) const override;

private:
    // The checked full path; refuses paths that leave the root, also through symbolic links.
    FileResult<std::filesystem::path> Resolve(std::string_view relPath, bool allowRoot) const;

    std::filesystem::path _root;
};

} // namespace Engine
