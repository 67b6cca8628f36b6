// The game host: runs the game's start-up hooks, loads the first scene of the build list and runs the frame loop in
// a window where a display exists, otherwise headless.
#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "app/AutoPlayer.hpp"
#include "app/WindowHost.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/jobs/JobSystem.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

struct HostOptions {
    int frames = -1;
    bool headless = false;
    std::string scene; // a scene to open in the window instead of the game, e.g. "VoxelDemo"
    Vantor::Host::AutoPlayOptions play;
    std::filesystem::path screenshot;
    Engine::RuntimeOptions runtime;
};

bool ParseArguments(int argc, char** argv, HostOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--frames" && hasValue) {
            options.frames = std::atoi(argv[++i]);
        } else if (argument == "--assets" && hasValue) {
            options.runtime.assetsRoot = argv[++i];
        } else if (argument == "--data" && hasValue) {
            options.runtime.dataFolder = argv[++i];
        } else if (argument == "--levels" && hasValue) {
            options.play.levels = std::atoi(argv[++i]);
        } else if (argument == "--seed" && hasValue) {
            options.play.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--scene" && hasValue) {
            options.scene = argv[++i];
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else {
            std::cerr << "usage: game [--headless] [--levels N] [--seed S] [--frames N] [--screenshot FILE.png] "
                         "[--scene NAME] [--assets FOLDER] [--data FOLDER]\n";
            return false;
        }
    }
    if (options.runtime.assetsRoot.empty()) options.runtime.assetsRoot = VANTOR_ASSETS_DIR;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    HostOptions options;
    if (!ParseArguments(argc, argv, options)) return EXIT_FAILURE;
    Engine::Runtime runtime(options.runtime);
    if (runtime.buildList().empty()) {
        Engine::Log::Error("The build list has no scenes to run.");
        return EXIT_FAILURE;
    }
    if (options.scene.empty()) {
        Vantor::GameLaunch::RunBeforeFirstScene();
        runtime.LoadScene(0);
    } else {
        // A scene outside the game's build list (the voxel sandbox) is opened on its own, without the game's managers.
        auto scenes = runtime.buildList();
        if (std::find(scenes.begin(), scenes.end(), options.scene) == scenes.end()) scenes.push_back(options.scene);
        runtime.SetBuildList(scenes);
        runtime.LoadScene(options.scene);
    }
    if (!options.headless) {
        std::string error;
        if (Vantor::Host::RunWindowed(runtime, {options.frames, options.screenshot}, error)) return EXIT_SUCCESS;
        std::cout << "game: no window (" << error << "), running headless\n";
    }
    // Headless frames outrun the workers; frame-exact polls keep every run of a seed the same game.
    Engine::JobSystem::SetExecutor(Engine::ExecutorKind::FrameExact);
    if (!options.scene.empty()) {
        runtime.StepFrames(options.frames < 0 ? 600 : options.frames);
        std::cout << "game: ran scene '" << runtime.GetActiveScene().name() << "' headless\n";
        return EXIT_SUCCESS;
    }
    // Without a window the game plays itself: a scripted finger aims, drops, buys, tries again and presses Next.
    Vantor::Host::AutoPlayer player(runtime, options.play, std::cout);
    if (!player.Run()) return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
