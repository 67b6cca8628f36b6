#pragma once
// The user's data folder, where saves and event logs live: $XDG_DATA_HOME/vantor, else ~/.local/share/vantor.
// The runtime may point it elsewhere (tests use a temporary folder); it is created when first asked for.

#include <filesystem>
#include <string_view>

namespace Engine {

class DataFolder {
public:
    static constexpr std::string_view ApplicationFolder = "vantor";

    DataFolder() = delete;

    // The folder in use, created if missing; a folder that cannot be created is logged and returned anyway, so
    // that the caller's own open fails with its own message.
    static std::filesystem::path Path();
    // The folder the environment names, without the override and without creating it.
    static std::filesystem::path FromEnvironment();

    static void SetOverride(std::filesystem::path folder);
    static void ClearOverride();
};

} // namespace Engine
