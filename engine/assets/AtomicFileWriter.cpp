/*
 * Replaces a file by filling a temporary one next to it, syncing and closing that, and then
 * renaming it over the target. The order matters: a rename before the sync could leave the
 * target's name on incomplete data after a crash. Devices, pipes and sockets skip all this and are
 * written directly. Failures come back as false with a message in error.
 */
#include "engine/assets/AtomicFileWriter.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {
namespace {

std::string Failure(const std::string& what, const std::filesystem::path& file, int code) {
    return "cannot " + what + " '" + file.string() + "': " + std::strerror(code);
}

// Writes every byte and closes the descriptor; the close is checked too, since a full disk may only show there.
bool WriteAll(int descriptor, const std::filesystem::path& file, std::span<const std::uint8_t> bytes, bool sync,
              std::string& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so it is reported as a full disk; carrying on
        // instead could loop forever.
        if (wrote <= 0) {
            error = Failure("write", file, wrote < 0 ? errno : ENOSPC);
            ::close(descriptor);
            return false;
        }
        // A write may take only part of the bytes: if 4096 of 10000 are taken, the next round
        // offers the remaining 5904.
        done += static_cast<std::size_t>(wrote);
    }
    if (sync && ::fsync(descriptor) != 0) {
        error = Failure("write", file, errno);
        ::close(descriptor);
        return false;
    }
    // The descriptor is not closed again after a failure here, as its number may already belong to
    // another thread's file.
    if (::close(descriptor) != 0) {
        error = Failure("write", file, errno);
        return false;
    }
    return true;
}

} // namespace

bool AtomicFileWriter::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                             std::string& error) {
    using Kind = std::filesystem::file_type;
    std::error_code ignored;
    // With an error code passed in, a missing target does not throw; it just matches none of these
    // kinds and is created through the rename.
    const Kind kind = std::filesystem::status(file, ignored).type();
    if (kind == Kind::character || kind == Kind::block || kind == Kind::fifo || kind == Kind::socket) {
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0) {
            error = Failure("open", file, errno);
            return false;
        }
        return WriteAll(descriptor, file, bytes, false, error);
    }

    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = file;
    // Appending to the full path keeps the temporary file in the target's folder, since a rename
    // cannot cross file systems. Process id and counter keep simultaneous writers apart.
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = Failure("create", temporary, errno);
        return false;
    }
    if (!WriteAll(descriptor, temporary, bytes, true, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = Failure("replace", file, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace Engine
