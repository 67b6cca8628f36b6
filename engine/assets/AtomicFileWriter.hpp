#pragma once
// AtomicFileWriter: writes a whole file so that readers see the old one or the complete new one, never a torn
// write: the bytes go to a temporary file beside it, which replaces the target only once it is complete on disk.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Engine {

class AtomicFileWriter {
public:
    AtomicFileWriter() = delete;

    // False with the reason when any step fails; the target is then left as it was. A target that is no regular
    // file (a device, a pipe) cannot be replaced and is written in place.
    static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error);
};

} // namespace Engine
