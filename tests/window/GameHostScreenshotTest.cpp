/*
 * Runs the game host as a separate process and judges it by exit status, output and what it leaves
 * on disk, first with a path it can write and then with two it cannot.
 */
#include "engine/render/Window.hpp"
#include "tests/support/GameProcess.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

TEST(GameHostScreenshotTest, AScreenshotIsWrittenWholeOrTheHostFails) {
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display (scripts/test runs this under Xvfb)";
    ScopedTempFolder folder("host-shot");
    const auto shot = folder.path() / "shot.png";
    const GameRun good = RunGame({"--frames", "2", "--scene", "VoxelDemo", "--screenshot", shot.string()});
    if (good.output.find("no window") != std::string::npos) GTEST_SKIP() << good.output;
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_GT(std::filesystem::file_size(shot), 100u);
    // Counts directory entries: one means the picture is alone in its folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary left";

    // On Linux /dev/full opens but fails writes for lack of space, and /proc lets no ordinary file
    // be created.
    for (const std::string& bad : {std::string("/dev/full"), std::string("/proc/shot.png")}) {
        const GameRun run = RunGame({"--frames", "2", "--scene", "VoxelDemo", "--screenshot", bad});
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("game: the screenshot could not be written to " + bad), std::string::npos)
            << run.output;
    }
}

} // namespace
} // namespace Engine::Testing
