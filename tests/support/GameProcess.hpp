#pragma once
// Runs the game host as its own process, as a person at a shell would, and gives its exit status and what it
// printed (standard output and error together). Needs VANTOR_GAME, the path of the built host. Each run gets a data
// home of its own, so runs never meet the user's saved game, nor each other's data-folder lock.

#include "tests/support/ScopedTempFolder.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace Engine::Testing {

struct GameRun {
    int status = -1; // the exit status; -1 when the process did not exit normally
    std::string output;
};

// `environment` is prefixed to the command as it stands, e.g. "env -u DISPLAY".
inline GameRun RunGame(const std::vector<std::string>& arguments, const std::string& environment = {}) {
    const auto quoted = [](const std::string& text) {
        std::string out = "'";
        for (char c : text)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    const ScopedTempFolder dataHome("game-data-home");
    std::string command =
        environment + " env XDG_DATA_HOME=" + quoted(dataHome.path().string()) + " " + quoted(VANTOR_GAME);
    for (const std::string& argument : arguments)
        command += " " + quoted(argument);
    command += " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

} // namespace Engine::Testing
