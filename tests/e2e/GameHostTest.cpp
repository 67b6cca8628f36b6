/*
 * Starts the game as a separate process through RunGame and judges it by its exit status and its
 * output. Each case makes the launch fail in a different way: a bad argument, missing launch data
 * or no display to open a window on.
 */
#include "app/HostArguments.hpp"
#include "tests/support/GameProcess.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace Engine::Testing {
namespace {

// An output stream does not create folders, so the parents are made first. The temporary stream
// closes at the end of its statement, so the file is complete before the game reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(GameHostTest, ABadArgumentExitsWithTheUsageStatusAndNamesIt) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--levels", "99999999999999999999"},
          std::vector<std::string>{"--headless", "--scene", "Nope"}}) {
        // In both cases the faulty flag is at index 1, which the message check below relies on.
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.status, Vantor::Host::HostArguments::UsageStatus) << run.output;
        EXPECT_NE(run.output.find("game: " + arguments[1] + ": "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: game"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("ran scene"), std::string::npos) << run.output;
    }
}

TEST(GameHostTest, MissingLaunchDataEndsTheHostCleanlyWithAFailureStatus) {
    ScopedTempFolder assets("launch");
    ScopedTempFolder data("launch-data");
    // These files are enough for the scene list and an empty first scene, so the start gets as far
    // as the resource template, which is absent.
    Write(assets.path() / "Scenes/BuildList.json", R"({"scenes": ["Init"]})");
    Write(assets.path() / "Scenes/Init.json", R"({"objects": []})");
    const GameRun run =
        RunGame({"--headless", "--levels", "1", "--assets", assets.path().string(), "--data", data.path().string()});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("game: cannot start: The resource template 'ManagerSetter' is missing."),
              std::string::npos)
        << run.output;
}

TEST(GameHostTest, AScreenshotWithoutADisplayIsAUsageError) {
    ScopedTempFolder folder("no-display");
    const auto shot = folder.path() / "shot.png";
    // The env prefix removes both display variables for this process, so the test behaves the same
    // on a desktop.
    const GameRun run = RunGame({"--frames", "1", "--screenshot", shot.string(), "--scene", "VoxelDemo"},
                                "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.status, Vantor::Host::HostArguments::UsageStatus) << run.output;
    EXPECT_NE(run.output.find("--screenshot needs a window, and none could be opened (no display)"), std::string::npos)
        << run.output;
    // The refusal comes before any picture is written.
    EXPECT_FALSE(std::filesystem::exists(shot));
}

} // namespace
} // namespace Engine::Testing
