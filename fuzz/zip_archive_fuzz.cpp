// Feeds arbitrary bytes to the packed-archive reader as an archive: opening, listing and reading every file must
// never crash or inflate past the limits, and every file a listing names must exist and be readable or refused.

#include "engine/assets/ZipArchiveReader.hpp"
#include "engine/core/Log.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr Engine::ZipArchiveLimits Limits{.maxEntryBytes = 8u << 20, .maxTotalBytes = 32u << 20};

const std::filesystem::path& ArchivePath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zip-archive-fuzz-" + std::to_string(::getpid()) + ".zip");
    return path;
}

// Iterative: entry names run to 64 KiB, so folders nest tens of thousands deep.
void Walk(const Engine::ZipArchiveReader& reader) {
    std::vector<std::string> folders{""};
    while (!folders.empty()) {
        const std::string folder = std::move(folders.back());
        folders.pop_back();
        const auto listing = reader.ListFolder(folder);
        if (!listing) std::abort();
        for (const Engine::FolderEntry& entry : listing.value()) {
            const std::string path = folder.empty() ? entry.name : folder + "/" + entry.name;
            if (entry.isFolder) {
                folders.push_back(path);
                continue;
            }
            if (!reader.Exists(path)) std::abort();
            const auto bytes = reader.ReadBytes(path);
            if (bytes ? bytes.value().size() > Limits.maxEntryBytes : bytes.error().empty()) std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetStderrEnabled(false);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove(ArchivePath(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(ArchivePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::ZipArchiveReader reader("", Limits);
    if (!reader.Init(ArchivePath())) return 0;
    Walk(reader);
    return 0;
}
