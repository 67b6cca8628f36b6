#include "engine/save/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / FileName;
    _fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) _fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) {
        _held = true;
        return;
    }
    // A lock on an open file description, so that a second lock conflicts even inside one process.
    int rc = 0;
    do {
        rc = flock(_fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    _held = rc == 0;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) close(_fd);
}

} // namespace Engine
