#pragma once
// Reads the streaming-assets tree out of a packed zip archive, such as the application package on a device.
// Init opens the archive once and indexes it; afterwards any thread may call any method, reads take a lock.

#include "engine/assets/IFileSource.hpp"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

struct zip;

namespace Engine {

class ZipArchiveReader final : public IFileSource {
public:
    // Where the streaming-assets tree sits inside an application package.
    static constexpr std::string_view DefaultPrefix = "assets/StreamingAssets/";

    // Only entries under the prefix are visible, by their path after it; a missing trailing '/' is added.
    explicit ZipArchiveReader(std::string entryPrefix = std::string(DefaultPrefix));
    ~ZipArchiveReader() override;
    ZipArchiveReader(const ZipArchiveReader&) = delete;
    ZipArchiveReader& operator=(const ZipArchiveReader&) = delete;

    // Opens and indexes the archive; once it has succeeded, later calls do nothing. A failure is logged and may be
    // retried. Safe to call from several threads at once.
    bool Init(const std::filesystem::path& archivePath);
    bool IsOpen() const noexcept { return _open.load(std::memory_order_acquire); }
    const std::string& entryPrefix() const noexcept { return _prefix; }

    bool Exists(std::string_view relPath) const override;
    FileResult<std::vector<std::uint8_t>> ReadBytes(std::string_view relPath) const override;
    FileResult<std::vector<FolderEntry>> ListFolder(std::string_view relPath) const override;

private:
    struct ArchiveCloser {
        void operator()(zip* archive) const noexcept;
    };

    void Index();
    std::optional<std::string> NotOpen() const;

    std::string _prefix;
    std::filesystem::path _archivePath;
    // Guards opening and every use of the libzip handle, which is not safe for concurrent reads.
    mutable std::mutex _mutex;
    std::atomic<bool> _open{false};
    std::unique_ptr<zip, ArchiveCloser> _archive;
    // Built before _open is published and never changed after, so lookups need no lock.
    std::unordered_map<std::string, std::uint64_t> _files;
    std::map<std::string, std::vector<FolderEntry>, std::less<>> _folders;
};

} // namespace Engine
