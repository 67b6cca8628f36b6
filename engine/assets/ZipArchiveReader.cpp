/*
 * Serves files and folder listings from a zip archive through libzip. Init opens the archive and
 * builds an index of files and folders, which stays unchanged once the reader is open, so lookups
 * take no lock. Reads do need a zip handle of their own: ReadBytes borrows one from a
 * mutex-guarded pool, opens another when the pool is empty, and returns it afterwards. Both the
 * total size at Init and each entry at reading are held to the configured limits.
 */
#include "engine/assets/ZipArchiveReader.hpp"

#include "engine/assets/RelativePath.hpp"
#include "engine/core/Log.hpp"

#include <zip.h>

#include <algorithm>
#include <set>

namespace Engine {
namespace {

// The slash keeps a prefix "data" from matching "data2/x". An empty prefix stays empty and selects
// the whole archive.
std::string WithTrailingSlash(std::string prefix) {
    if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
    return prefix;
}

// "a/b/c" gives "a/b" and "c" gives the empty string, which is the root folder's key. The result
// is a view into the argument.
std::string_view ParentOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view NameOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Returns null on failure and fills error only then. ZIP_CHECKCONS asks libzip for stricter
// consistency checks, at the cost of a slower open.
zip* OpenArchive(const std::filesystem::path& path, std::string& error) {
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive == nullptr) {
        zip_error_t details;
        zip_error_init_with_code(&details, code);
        error = zip_error_strerror(&details);
        zip_error_fini(&details);
    }
    return archive;
}

} // namespace

void ZipArchiveReader::ArchiveCloser::operator()(zip* archive) const noexcept {
    // Discarding closes the archive without writing anything back.
    zip_discard(archive);
}

ZipArchiveReader::ZipArchiveReader(std::string entryPrefix, ZipArchiveLimits limits)
    : _prefix(WithTrailingSlash(std::move(entryPrefix))), _limits(limits) {}

ZipArchiveReader::~ZipArchiveReader() = default;

bool ZipArchiveReader::Init(const std::filesystem::path& archivePath) {
    std::lock_guard lock(_mutex);
    // Once open, the reader keeps its first archive, because lookups use the index without a lock
    // and it must not change under them.
    if (_open.load(std::memory_order_relaxed)) {
        if (archivePath != _archivePath)
            Log::Warning("Archive " + _archivePath.string() + " is already open; " + archivePath.string() +
                         " was not opened");
        return true;
    }
    std::string error;
    Handle archive(OpenArchive(archivePath, error));
    if (!archive) {
        Log::Error("Archive " + archivePath.string() + " cannot be opened: " + error);
        return false;
    }
    if (!Index(archive.get(), error)) {
        // Index may have added files before it refused; clearing them lets a later Init start
        // afresh.
        _files.clear();
        _folders.clear();
        Log::Error("Archive " + archivePath.string() + " is refused: " + error);
        return false;
    }
    _archivePath = archivePath;
    // The handle used for indexing becomes the first one in the pool.
    _idle.push_back(std::move(archive));
    // Must come last: the release store publishes the index and path to a thread whose acquiring
    // load sees true.
    _open.store(true, std::memory_order_release);
    return true;
}

// Collects the folders in sets, which drop duplicates and keep the entries sorted, and copies them
// into vectors at the end. Returns false only when the total size limit is exceeded.
bool ZipArchiveReader::Index(zip* archive, std::string& error) {
    std::map<std::string, std::set<FolderEntry>, std::less<>> tree;
    std::set<std::string, std::less<>> linked;
    // The root gets a listing even if no entry matches the prefix.
    tree[""];
    // Archives often omit folder entries, so every parent of an entry is a folder too.
    const auto link = [&tree, &linked](std::string path, bool isFolder) {
        // Gives an explicit folder entry a listing of its own, even if nothing lies inside it.
        if (isFolder) tree.try_emplace(path);
        // Climbs towards the root: "a/b/c.txt" puts c.txt into a/b, b into a, and a into the root.
        // A following "a/b/d.txt" adds d.txt and stops, since a/b is already linked. Files skip
        // the linked test, so they are always added to their parent.
        while (!isFolder || linked.insert(path).second) {
            std::string parent(ParentOf(path));
            tree[parent].insert({std::string(NameOf(path)), isFolder});
            if (parent.empty()) return;
            path = std::move(parent);
            isFolder = true;
        }
    };
    std::uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (rawName == nullptr) continue;
        std::string_view name(rawName);
        if (!name.starts_with(_prefix)) continue;
        name.remove_prefix(_prefix.size());
        const bool isFolder = name.ends_with('/');
        if (isFolder) name.remove_suffix(1);
        if (name.empty()) continue;
        // An entry no request could name (such as one with '..') stays invisible rather than reachable.
        if (RelativePath::Check(name, false)) continue;
        if (!isFolder) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            const bool sized = zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) == 0 &&
                               (stat.valid & ZIP_STAT_SIZE) != 0;
            const std::uint64_t size = sized ? stat.size : 0;
            // The clamp keeps a huge declared size from wrapping the sum. With a limit of 100 and
            // a total of 60, an entry declaring 2^64 - 1 adds 101 and is refused; unclamped, the
            // total would wrap to 59.
            total += std::min(size, _limits.maxTotalBytes + 1);
            if (total > _limits.maxTotalBytes) {
                error =
                    "its files inflate to more than the limit of " + std::to_string(_limits.maxTotalBytes) + " bytes";
                return false;
            }
            // For a repeated name emplace keeps the first entry, though each one counts towards
            // the total.
            _files.emplace(std::string(name), Entry{static_cast<std::uint64_t>(i), size});
        }
        link(std::string(name), isFolder);
    }
    for (auto& [folder, entries] : tree) {
        _folders.emplace(folder, std::vector<FolderEntry>(entries.begin(), entries.end()));
    }
    return true;
}

std::optional<std::string> ZipArchiveReader::NotOpen() const {
    if (IsOpen()) return std::nullopt;
    return std::string("The archive reader is not open; Init must succeed first");
}

bool ZipArchiveReader::Exists(std::string_view relPath) const {
    if (auto refused = RelativePath::Check(relPath, false)) {
        Log::Warning(*refused);
        return false;
    }
    if (auto notOpen = NotOpen()) {
        Log::Error(*notOpen);
        return false;
    }
    // Only files are indexed here, so a folder's path answers false.
    return _files.contains(std::string(relPath));
}

FileResult<std::vector<std::uint8_t>> ZipArchiveReader::ReadBytes(std::string_view relPath) const {
    using Result = FileResult<std::vector<std::uint8_t>>;
    if (auto refused = RelativePath::Check(relPath, false)) return Result::Failure(*refused);
    if (auto notOpen = NotOpen()) return Result::Failure(*notOpen);
    const auto found = _files.find(std::string(relPath));
    if (found == _files.end())
        return Result::Failure("File \"" + std::string(relPath) + "\" does not exist in " + _archivePath.string());

    const auto failure = [&](std::string_view what, zip_error_t* error) {
        return Result::Failure("File \"" + std::string(relPath) + "\" " + std::string(what) + ": " +
                               zip_error_strerror(error));
    };
    // Borrows an idle handle for this read and gives it back on every way out.
    struct Lease {
        // Declared outside the locked block below, so that its destructor, which takes the same
        // mutex, runs after that lock is released.
        const ZipArchiveReader& owner;
        Handle handle;
        ~Lease() {
            // The handle is null when reopening failed, and a null one must not enter the pool.
            if (!handle) return;
            std::lock_guard lock(owner._mutex);
            owner._idle.push_back(std::move(handle));
        }
    } lease{*this, nullptr};
    {
        // Handles are opened under the lock too: opening converts entry times, and the C library's time zone
        // state is not safe to set up from two threads at once.
        std::lock_guard lock(_mutex);
        // The pool grows only when all handles are on loan, so it settles at the largest number of
        // reads that ran at once.
        if (_idle.empty()) {
            std::string error;
            lease.handle.reset(OpenArchive(_archivePath, error));
            if (!lease.handle)
                return Result::Failure("File \"" + std::string(relPath) +
                                       "\": the archive cannot be reopened: " + error);
        } else {
            lease.handle = std::move(_idle.back());
            _idle.pop_back();
        }
    }
    zip* archive = lease.handle.get();
    // Every handle must see the archive that was indexed; one replaced on disk would hand out other bytes.
    const char* entryName = zip_get_name(archive, found->second.index, ZIP_FL_ENC_GUESS);
    if (entryName == nullptr || std::string_view(entryName) != _prefix + std::string(relPath))
        return Result::Failure("File \"" + std::string(relPath) +
                               "\": the archive changed on disk since it was opened");

    // This is the size recorded by Index, or 0 if the archive gave none; in that case any content
    // counts as too much.
    const std::uint64_t declared = found->second.size;
    if (declared > _limits.maxEntryBytes)
        return Result::Failure("File \"" + std::string(relPath) + "\" declares " + std::to_string(declared) +
                               " bytes, more than the limit of " + std::to_string(_limits.maxEntryBytes));
    std::vector<std::uint8_t> bytes;
    // The declared size only sizes the buffer up to a bound; a lying header must not make us allocate gigabytes.
    constexpr std::uint64_t maxReserve = 64u << 20;
    bytes.reserve(static_cast<std::size_t>(std::min(declared, maxReserve)));

    zip_file_t* file = zip_fopen_index(archive, found->second.index, 0);
    if (file == nullptr) return failure("cannot be opened", zip_get_error(archive));
    std::uint8_t buffer[64 * 1024];
    zip_int64_t got = 0;
    // Reading until libzip reports the end is what makes it verify the entry's checksum.
    while ((got = zip_fread(file, buffer, sizeof buffer)) > 0) {
        // Inflating stops at the declared size: data beyond it is what a zip bomb hides.
        if (static_cast<std::uint64_t>(got) > declared - bytes.size()) break;
        // Only blocks that fit get here, so bytes.size() never exceeds declared and the
        // subtraction above cannot wrap. After a break got stays positive, which marks the overrun
        // for the test below.
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    if (got < 0) {
        // The error belongs to the open file, so its text must be taken before zip_fclose.
        auto result = failure("could not be read", zip_file_get_error(file));
        zip_fclose(file);
        return result;
    }
    zip_fclose(file);
    // For a declared 100 bytes, an early end after 80 reports "80 bytes, not the 100 bytes", while
    // an overrun reports "more than the 100 bytes".
    if (got > 0 || bytes.size() != declared)
        return Result::Failure("File \"" + std::string(relPath) + "\" inflates to " +
                               (got > 0 ? "more than" : std::to_string(bytes.size()) + " bytes, not") + " the " +
                               std::to_string(declared) + " bytes its entry declares");
    return Result::Success(std::move(bytes));
}

FileResult<std::vector<FolderEntry>> ZipArchiveReader::ListFolder(std::string_view relPath) const {
    using Result = FileResult<std::vector<FolderEntry>>;
    if (auto refused = RelativePath::Check(relPath, true)) return Result::Failure(*refused);
    if (auto notOpen = NotOpen()) return Result::Failure(*notOpen);
    const auto found = _folders.find(relPath);
    if (found == _folders.end())
        return Result::Failure("Folder \"" + std::string(relPath) + "\" does not exist in " + _archivePath.string());
    // Hands out the listing prepared by Index, already sorted, without touching a zip handle.
    return Result::Success(found->second);
}

} // namespace Engine
