#pragma once
// DataFolderLock: one running game per data folder. Held by an exclusive lock on a file in the folder for as long
// as the object lives; the system drops it when the process ends, however it ends.

#include <filesystem>

namespace Engine {

class DataFolderLock {
public:
    static constexpr const char* FileName = "game.lock";

    // Creates the folder and the lock file when missing. A folder where no lock file can be made (read-only) holds
    // nothing that this process could overwrite, so it counts as held.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another process (or another lock in this one) holds the folder.
    bool isHeld() const noexcept { return _held; }

private:
    int _fd = -1;
    bool _held = false;
};

} // namespace Engine
