/*
 * Drives the SDK singleton through its life: register listeners, Initialize, Tick until ready,
 * then report level events. The fixture points the data folder at a temporary directory and resets
 * the singleton around each test, because its state would otherwise carry over. Events can be
 * checked in two places, the in-memory list and the JSON lines file; Reset clears the first and
 * leaves the second.
 */
#include "engine/sdk/PublisherSdk.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/save/DataFolder.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using Engine::LevelType;
using Engine::PublisherSdk;
using Engine::SdkEventKind;

class PublisherSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStderrEnabled(false);
        Engine::DataFolder::SetOverride(temp.path());
        PublisherSdk::Reset();
    }
    void TearDown() override {
        PublisherSdk::Reset();
        Engine::DataFolder::ClearOverride();
        Engine::Log::SetStderrEnabled(true);
    }
    // Reads the event file back, one JSON value per line. A missing file gives an empty list, and
    // a line that is not valid JSON throws and fails the test.
    std::vector<nlohmann::json> FileLines() const {
        std::ifstream in(temp.path() / "sdk-events.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    Engine::Testing::ScopedTempFolder temp{"sdk"};
    // Bound while the fixture is built, before SetUp runs. Tests keep using it after Reset, so
    // Reset must clear this same object and not replace it.
    PublisherSdk& sdk = PublisherSdk::Instance();
};

TEST_F(PublisherSdkTest, ReadyArrivesOnTheConfiguredTickAndListenersRunOnce) {
    for (const int delay : {1, 2, 5}) {
        // Initialize locks the delay, so each pass needs a reset before it can set a new one. With
        // a delay of 5, ticks 1 to 4 leave the SDK unready and the fifth runs the listener.
        PublisherSdk::Reset();
        int calls = 0;
        sdk.AddReadyListener([&] { ++calls; });
        sdk.SetReadyDelayTicks(delay);
        sdk.Tick(); // ticks before Initialize do not count
        sdk.Initialize();
        EXPECT_FALSE(sdk.IsReady()) << delay;
        for (int tick = 1; tick < delay; ++tick) {
            sdk.Tick();
            EXPECT_FALSE(sdk.IsReady()) << delay << " at " << tick;
        }
        EXPECT_EQ(calls, 0) << delay;
        sdk.Tick();
        EXPECT_TRUE(sdk.IsReady()) << delay;
        EXPECT_EQ(calls, 1) << delay;
        for (int tick = 0; tick < 3; ++tick)
            sdk.Tick();
        EXPECT_EQ(calls, 1) << delay;
    }
}

// A listener added during the ready pass waits for the next tick, as does one added after it. The
// first tick therefore gives two calls, the second adds two in registration order, and the third
// adds none.
TEST_F(PublisherSdkTest, ListenersRunInOrderAndLateOnesOnTheNextTick) {
    std::vector<std::string> calls;
    sdk.AddReadyListener([&] {
        calls.push_back("first");
        sdk.AddReadyListener([&] { calls.push_back("added while running"); });
    });
    sdk.AddReadyListener([&] { calls.push_back("second"); });
    sdk.Initialize();
    sdk.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    sdk.AddReadyListener([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.size(), 2u);
    sdk.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added while running", "late"}));
    sdk.Tick();
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(PublisherSdkTest, ThrowingListenerIsLoggedAndDoesNotStopTheOthers) {
    int calls = 0;
    sdk.AddReadyListener([] { throw std::runtime_error("boom"); });
    sdk.AddReadyListener([&] { ++calls; });
    sdk.Initialize();
    Engine::LogCapture capture;
    sdk.Tick();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "boom"), 1);
}

TEST_F(PublisherSdkTest, MisuseIsRefused) {
    EXPECT_THROW(sdk.AddReadyListener({}), Engine::ArgumentNullError);
    EXPECT_THROW(sdk.SetReadyDelayTicks(0), std::invalid_argument);
    sdk.Initialize();
    EXPECT_THROW(sdk.SetReadyDelayTicks(2), Engine::InvalidOperationError);
    Engine::LogCapture capture;
    sdk.Initialize();
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "already"), 1);
    // One tick is enough, which shows that the refused delay of 2 did not replace the default of
    // 1.
    sdk.Tick();
    EXPECT_TRUE(sdk.IsReady());
}

TEST_F(PublisherSdkTest, EventsAreRecordedAndAppendedAsJsonLines) {
    sdk.Initialize();
    sdk.Tick();
    sdk.Tick();
    std::size_t seenByCallback = 0;
    // The callback counts one event, so the event is already stored when its callback runs.
    sdk.LevelStarted(LevelType::Regular, 3, [&] { seenByCallback = sdk.Events().size(); });
    sdk.Tick();
    // The level number is too big for 32 bits, and the newline in the text must be escaped or this
    // event would spread over two lines of the file.
    sdk.LevelCompleted(LevelType::Bonus, 3'000'000'000'000LL, {}, "bonus \"round\"\n");
    sdk.LevelFailed(LevelType::Tutorial, -1);

    ASSERT_EQ(sdk.Events().size(), 3u);
    EXPECT_EQ(seenByCallback, 1u);
    struct Expected {
        SdkEventKind kind;
        const char* kindName;
        LevelType type;
        const char* typeName;
        std::int64_t level;
        std::string text;
        std::int64_t frame;
    };
    const Expected expected[] = {
        {SdkEventKind::LevelStarted, "level_started", LevelType::Regular, "Regular", 3, "", 2},
        {SdkEventKind::LevelCompleted, "level_completed", LevelType::Bonus, "Bonus", 3'000'000'000'000LL,
         "bonus \"round\"\n", 3},
        {SdkEventKind::LevelFailed, "level_failed", LevelType::Tutorial, "Tutorial", -1, "", 3},
    };
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& event = sdk.Events()[i];
        const auto& want = expected[i];
        EXPECT_EQ(event.kind, want.kind) << i;
        EXPECT_EQ(event.type, want.type) << i;
        EXPECT_EQ(event.levelNumber, want.level) << i;
        EXPECT_EQ(event.customText, want.text) << i;
        EXPECT_EQ(event.frame, want.frame) << i;
        EXPECT_EQ(event.sequence, static_cast<std::int64_t>(i + 1)) << i;
        EXPECT_EQ(lines[i]["event"], want.kindName) << i;
        EXPECT_EQ(lines[i]["type"], want.typeName) << i;
        EXPECT_EQ(lines[i]["level"], want.level) << i;
        EXPECT_EQ(lines[i]["text"], want.text) << i;
        EXPECT_EQ(lines[i]["frame"], want.frame) << i;
        EXPECT_EQ(lines[i]["sequence"], static_cast<std::int64_t>(i + 1)) << i;
    }
}

TEST_F(PublisherSdkTest, EventBeforeReadyIsKeptWithAWarningAndTheFileOutlivesReset) {
    Engine::LogCapture capture;
    sdk.LevelStarted(LevelType::Regular, 1);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "before the SDK is ready"), 1);
    EXPECT_EQ(sdk.Events().size(), 1u);
    PublisherSdk::Reset();
    EXPECT_TRUE(sdk.Events().empty());
    EXPECT_FALSE(sdk.IsInitialized());
    // Reset restarts the sequence at 1, while the file keeps its earlier line and grows. The byte
    // 0xff is never valid in UTF-8 and nlohmann's dump throws on it by default, so the writer has
    // to handle such text and still write its line.
    sdk.LevelFailed(LevelType::Regular, 2, {}, std::string("bad \xff utf-8"));
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[1]["level"], 2);
    EXPECT_EQ(lines[1]["sequence"], 1);
}

} // namespace
