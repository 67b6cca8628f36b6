#pragma once
// HostArguments: the host's command line, parsed strictly. A bad number, an unknown scene or flag, or flags that
// cannot work together are a usage error naming the argument, so a typo never runs a different game than asked.

#include "app/AutoPlayer.hpp"

#include "engine/core/Runtime.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace Vantor::Host {

struct HostOptions {
    int frames = -1;
    bool headless = false;
    std::string scene; // a scene to open in the window instead of the game, e.g. "VoxelDemo"
    AutoPlayOptions play;
    std::filesystem::path screenshot;
    Engine::RuntimeOptions runtime;
};

class HostArguments {
public:
    HostArguments() = delete;

    // The exit status of a usage error, as command-line tools have it.
    static constexpr int UsageStatus = 2;
    static const char* Usage() noexcept;

    // The options, or nullopt with the error; the assets folder is defaultAssets unless --assets names another.
    static std::optional<HostOptions> Parse(int argc, const char* const* argv,
                                            const std::filesystem::path& defaultAssets, std::string& error);
};

} // namespace Vantor::Host
