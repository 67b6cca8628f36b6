// The game host: runs the game headless for a number of frames.
#include "engine/core/Log.hpp"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    Engine::Log::Info("game: headless run of " + std::to_string(frames) + " frames");
    return EXIT_SUCCESS;
}
