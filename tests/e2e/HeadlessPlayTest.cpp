/*
 * Lets an AutoPlayer play the game without a window and checks its try reports and its printed
 * transcript. Play starts the game as a launch would, and a runtime restart between two calls
 * stands for a second launch on the same or on fresh data. A given seed has to produce the same
 * transcript however busy the workers are.
 */
#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "app/AutoPlayer.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/HeldWorkers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

namespace Vantor::Host {
namespace {

class HeadlessPlayTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // What the host does without a window.
    bool Play(int levels, std::ostringstream& out, AutoPlayer*& player, std::uint32_t seed = 7) {
        GameLaunch::RunBeforeFirstScene();
        runtime().LoadScene(0);
        // Replaces the player of an earlier call, so pointers and references into that one end
        // here.
        _player.emplace(runtime(), AutoPlayOptions{levels, seed}, out);
        player = &*_player;
        return _player->Run();
    }

private:
    // Held by the fixture so the reports can still be read after Play has returned.
    std::optional<AutoPlayer> _player;
};

TEST_F(HeadlessPlayTest, PlaysLevelsThroughTouchesAndTheNextRunGoesOnFromThere) {
    std::ostringstream out;
    AutoPlayer* player = nullptr;
    ASSERT_TRUE(Play(2, out, player)) << out.str();
    // Refers into the current player, so it must not be used after the next Play.
    const auto& tries = player->tries();
    ASSERT_FALSE(tries.empty());
    EXPECT_EQ(tries.front().level, 1);
    EXPECT_EQ(tries.front().stage, 1);
    EXPECT_TRUE(tries.back().cleared);
    EXPECT_EQ(tries.back().level, 2);
    int cleared = 0;
    for (const TryReport& report : tries) {
        cleared += report.cleared;
        EXPECT_GT(report.frames, 0);
        // Staying below the frame limit shows that the try ended by itself and was not cut off.
        EXPECT_LT(report.frames, AutoPlayOptions{}.maxFramesPerTry);
        if (report.cleared) {
            EXPECT_GE(report.removedPercent, 90.f);
        }
    }
    EXPECT_EQ(cleared, 2);
    EXPECT_NE(out.str().find("summary: 2 levels cleared"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("next level 3"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("level 1 stage 1 try 1: removed"), std::string::npos) << out.str();

    // A second launch on the same store picks up at level 3.
    RestartRuntime();
    std::ostringstream again;
    ASSERT_TRUE(Play(1, again, player)) << again.str();
    EXPECT_EQ(player->tries().front().level, 3);
    EXPECT_EQ(player->tries().front().stage, 3);
}

// The transcript of a run without its wall-clock line, which is the one line allowed to differ.
std::string WithoutTime(const std::string& transcript) {
    std::istringstream lines(transcript);
    std::string kept;
    // Drops only lines that begin with "time: ", so any other difference between two runs still
    // shows.
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("time: ")) kept += line + "\n";
    return kept;
}

TEST_F(HeadlessPlayTest, ASeedReplaysTheSameGameWhenEveryWorkerIsBusy) {
    std::ostringstream free;
    AutoPlayer* player = nullptr;
    ASSERT_TRUE(Play(1, free, player, 3)) << free.str();
    ASSERT_NE(free.str().rfind("\ntime: "), std::string::npos) << "the wall-clock time is the last line";

    // Fresh data puts the second run at level 1 again; with the kept store it would continue after
    // the level just cleared.
    RestartRuntimeOnFreshData();
    std::ostringstream busy;
    {
        // The workers are held for the whole second run and released at the end of this block,
        // before the transcripts are compared.
        Engine::Testing::HeldWorkers held;
        ASSERT_TRUE(Play(1, busy, player, 3)) << busy.str();
    }
    EXPECT_EQ(WithoutTime(busy.str()), WithoutTime(free.str()));
}

} // namespace
} // namespace Vantor::Host
