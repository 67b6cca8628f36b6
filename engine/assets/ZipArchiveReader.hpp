#pragma once
// Reads the streaming-assets tree out of a packed zip archive, such as the application package on a device.
// Init opens the archive once and indexes it; afterwards any thread may call any method, and reads run in parallel.

#include "engine/assets/IFileSource.hpp"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

struct zip;

namespace Engine {

// What a reader inflates at most: a small archive can declare, or really hold, gigabytes of data.
struct ZipArchiveLimits {
    std::uint64_t maxEntryBytes = 256ull << 20;
    std::uint64_t maxTotalBytes = 2ull << 30; // the sum over every visible file, checked when the archive opens
};

class ZipArchiveReader final : public IFileSource {
public:
    // Where the streaming-assets tree sits inside an application package.
    static constexpr std::string_view DefaultPrefix = "assets/StreamingAssets/";

    // Only entries under the prefix are visible, by their path after it; a missing trailing '/' is added.
    explicit ZipArchiveReader(std::string entryPrefix = std::string(DefaultPrefix), ZipArchiveLimits limits = {});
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

    using Handle = std::unique_ptr<zip, ArchiveCloser>;

    // False with the reason when the archive's files exceed the limits.
    bool Index(zip* archive, std::string& error);
    std::optional<std::string> NotOpen() const;

    std::string _prefix;
    ZipArchiveLimits _limits;
    std::filesystem::path _archivePath;
    // Guards opening and the idle handles. A libzip handle serves one read at a time, so each concurrent reader
    // takes its own, opened on first need and kept for the next.
    mutable std::mutex _mutex;
    std::atomic<bool> _open{false};
    mutable std::vector<Handle> _idle;
    // Built before _open is published and never changed after, so lookups need no lock.
    struct Entry {
        std::uint64_t index = 0;
        std::uint64_t size = 0; // as the archive declares it
    };
    std::unordered_map<std::string, Entry> _files;
    std::map<std::string, std::vector<FolderEntry>, std::less<>> _folders;
};

} // namespace Engine
