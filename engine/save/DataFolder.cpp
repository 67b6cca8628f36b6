/*
 * Decides where user data goes: an override if one is set, else a folder derived from the
 * environment. The override is shared by the whole process and guarded by a mutex. While none is
 * set, the environment is read again on each Path call, so a change to it takes effect at once.
 */
#include "engine/save/DataFolder.hpp"

#include "engine/core/Log.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct OverrideState {
    std::mutex mutex;
    std::optional<fs::path> folder;
};

// Built on first use, so it is ready even when called during static initialisation.
OverrideState& State() {
    static OverrideState state;
    return state;
}

// Relative values are ignored, as the base-directory convention asks.
std::optional<fs::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

fs::path HomeFolder() {
    if (auto home = AbsoluteFromEnv("HOME")) return *home;
    // The user database answers when HOME is unset, empty or relative.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir)
        return entry->pw_dir;
    // The error-code form returns an empty path on failure instead of throwing.
    std::error_code error;
    fs::path fallback = fs::temp_directory_path(error);
    Log::Warning("No home folder is known; user data goes under " + fallback.string());
    return fallback;
}

} // namespace

fs::path DataFolder::FromEnvironment() {
    if (auto dataHome = AbsoluteFromEnv("XDG_DATA_HOME")) return *dataHome / ApplicationFolder;
    return HomeFolder() / ".local" / "share" / ApplicationFolder;
}

fs::path DataFolder::Path() {
    fs::path folder;
    {
        // The lock covers only the choice of folder; the disk work below runs without it.
        std::lock_guard lock(State().mutex);
        folder = State().folder ? *State().folder : FromEnvironment();
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("Data folder " + folder.string() + " cannot be created: " + error.message());
    return folder;
}

void DataFolder::SetOverride(fs::path folder) {
    std::lock_guard lock(State().mutex);
    State().folder = std::move(folder);
}

void DataFolder::ClearOverride() {
    std::lock_guard lock(State().mutex);
    State().folder.reset();
}

} // namespace Engine
