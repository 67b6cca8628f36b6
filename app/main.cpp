// The game host: runs the game's start-up hooks, loads the first scene of the build list and runs the frame loop in
// a window where a display exists, otherwise headless.
#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "app/AutoPlayer.hpp"
#include "app/HostArguments.hpp"
#include "app/WindowHost.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/jobs/JobSystem.hpp"
#include "engine/save/DataFolder.hpp"
#include "engine/save/DataFolderLock.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Launch data that is missing or broken (the manager setter template, the build list's first scene) makes the
// game unable to start: a message and a failure status, not an abort.
bool Launch(Engine::Runtime& runtime, const Vantor::Host::HostOptions& options) {
    try {
        if (options.scene.empty()) {
            Vantor::GameLaunch::RunBeforeFirstScene();
            runtime.LoadScene(0);
            return true;
        }
        // A scene outside the game's build list (the voxel sandbox) is opened on its own, without the game's
        // managers.
        auto scenes = runtime.buildList();
        if (std::find(scenes.begin(), scenes.end(), options.scene) == scenes.end()) scenes.push_back(options.scene);
        runtime.SetBuildList(scenes);
        runtime.LoadScene(options.scene);
        return true;
    } catch (const std::exception& error) {
        std::cerr << "game: cannot start: " << error.what() << "\n";
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    using Vantor::Host::HostArguments;
    std::string usageError;
    const auto parsed = HostArguments::Parse(argc, argv, VANTOR_ASSETS_DIR, usageError);
    if (!parsed) {
        std::cerr << "game: " << usageError << "\n" << HostArguments::Usage() << "\n";
        return HostArguments::UsageStatus;
    }
    const Vantor::Host::HostOptions& options = *parsed;
    // Taken before anything is read or written, so that a refused second game changes nothing.
    const std::filesystem::path dataFolder =
        options.runtime.dataFolder.empty() ? Engine::DataFolder::FromEnvironment() : options.runtime.dataFolder;
    const Engine::DataFolderLock dataLock(dataFolder);
    if (!dataLock.isHeld()) {
        std::cerr << "game: the data folder " << dataFolder.string()
                  << " is in use by another running game; close that one first (nothing was changed)\n";
        return EXIT_FAILURE;
    }
    Engine::Runtime runtime(options.runtime);
    if (runtime.buildList().empty()) {
        Engine::Log::Error("The build list has no scenes to run.");
        return EXIT_FAILURE;
    }
    if (!Launch(runtime, options)) return EXIT_FAILURE;
    if (!options.headless) {
        std::string error;
        switch (Vantor::Host::RunWindowed(runtime, {options.frames, options.screenshot}, error)) {
        case Vantor::Host::WindowRun::Finished:
            return EXIT_SUCCESS;
        case Vantor::Host::WindowRun::ScreenshotFailed:
            std::cerr << "game: " << error << "\n";
            return EXIT_FAILURE;
        case Vantor::Host::WindowRun::NoWindow:
            break;
        }
        if (!options.screenshot.empty()) {
            std::cerr << "game: --screenshot needs a window, and none could be opened (" << error << ")\n";
            return HostArguments::UsageStatus;
        }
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
