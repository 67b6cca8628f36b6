/*
 * Builds a folder name from a tag, the process id, a steady clock reading and a counter, creates
 * it on construction and deletes the whole tree on destruction.
 */
#pragma once
// A uniquely named folder under the system's temporary folder, removed with everything in it when the test ends.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace Engine::Testing {

class ScopedTempFolder {
public:
    explicit ScopedTempFolder(const std::string& tag) {
        // Shared by all instances in the process, so two folders with one tag and the same clock
        // reading still get different names.
        static std::atomic<int> counter{0};
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        _path =
            std::filesystem::temp_directory_path() / ("engine-" + tag + "-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(now) + "-" + std::to_string(counter.fetch_add(1)));
        std::filesystem::create_directories(_path);
    }
    ~ScopedTempFolder() {
        // The error code overload reports a failed removal here; an exception leaving a destructor
        // would end the test program.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Engine::Testing
