/*
 * JSON touch scripts are parsed and the resulting events, or the reported fault, are checked.
 * Parse throws a TouchScriptError that carries the source name given by the caller, while Load
 * reads a file and turns a failure into an empty optional plus one logged error. The malformed
 * inputs form a table that drives a single parameterised test, so a new fault needs just a new
 * row.
 */
#include "engine/input/TouchScript.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace Engine {
namespace {

// Finger 1 goes down and is cancelled while finger 0 is still held, so the two fingers' contacts
// overlap in one script.
TEST(TouchScriptTest, ReadsFrameAndTimeEventsWithTheirFingers) {
    const TouchScript script = TouchScript::Parse(R"({"events": [
        {"frame": 2, "action": "down", "x": 10, "y": 20.5},
        {"time": 0.25, "action": "move", "x": 11, "y": 21},
        {"frame": 3, "action": "down", "x": 5, "y": 6, "finger": 1},
        {"frame": 4, "action": "cancel", "x": 5, "y": 6, "finger": 1},
        {"frame": 5, "action": "up", "x": 12, "y": 22}]})");
    const auto& events = script.events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].frame, 2);
    EXPECT_EQ(events[0].action, PointerAction::Down);
    EXPECT_EQ(events[0].position, Vector2(10.f, 20.5f));
    // An event placed by time carries frame -1, which sets it apart from one placed by frame, as
    // frames start at 0.
    EXPECT_EQ(events[1].frame, -1);
    EXPECT_FLOAT_EQ(events[1].time, 0.25f);
    EXPECT_EQ(events[1].action, PointerAction::Move);
    EXPECT_EQ(events[2].fingerId, 1);
    EXPECT_EQ(events[3].action, PointerAction::Cancel);
    EXPECT_EQ(events[4].action, PointerAction::Up);
    // The last event names no finger, and an omitted finger means 0.
    EXPECT_EQ(events[4].fingerId, 0);
}

// The events may stand at the top level without the surrounding object. The script also ends with
// its finger still down, which the parser accepts.
TEST(TouchScriptTest, AcceptsABareArray) {
    const TouchScript script = TouchScript::Parse(R"([{"frame": 0, "action": "down", "x": 1, "y": 2}])");
    EXPECT_EQ(script.events().size(), 1u);
}

struct MalformedCase {
    const char* text;
    const char* expected; // a fragment of the message
};

class MalformedTouchScriptTest : public ::testing::TestWithParam<MalformedCase> {};

// The name passed to Parse is a label for the message; no file is opened. Another exception type
// would escape the catch and fail the test.
TEST_P(MalformedTouchScriptTest, NamesTheSourceTheEventAndTheFault) {
    try {
        TouchScript::Parse(GetParam().text, "drag.json");
        FAIL() << "accepted: " << GetParam().text;
    } catch (const TouchScriptError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("drag.json"), std::string::npos) << message;
        // Matching a fragment leaves the rest of the wording free to change, but a reworded fault
        // must be updated in the table too.
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    }
}

// Event numbers in messages count from 0, so a fault in the third event reads "event 2". The rows
// about fingers being down or not depend on earlier events: a second down without an up is
// refused, and so is a second up. Frame -1 is refused in the text although parsed events use it to
// mark placement by time.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTouchScriptTest,
    ::testing::Values(
        MalformedCase{R"({"events": [{"frame": 0, "action": "down", "x": 1, )", "not valid JSON"},
        MalformedCase{R"({"touches": []})", "'events' array is missing"},
        MalformedCase{R"({"events": {}})", "'events' must be an array"},
        MalformedCase{R"([{"frame": 0, "x": 1, "y": 2}])", "event 0: 'action' is missing"},
        MalformedCase{R"([{"frame": 0, "action": "press", "x": 1, "y": 2}])", "event 0: 'action' must be one of"},
        MalformedCase{R"([{"action": "down", "x": 1, "y": 2}])", "exactly one of 'frame' and 'time'"},
        MalformedCase{R"([{"frame": 1, "time": 1, "action": "down", "x": 1, "y": 2}])", "exactly one of"},
        MalformedCase{R"([{"frame": -1, "action": "down", "x": 1, "y": 2}])", "'frame' must be a non-negative"},
        MalformedCase{R"([{"frame": 1.5, "action": "down", "x": 1, "y": 2}])", "'frame' must be a non-negative"},
        MalformedCase{R"([{"time": -0.5, "action": "down", "x": 1, "y": 2}])", "'time' must not be negative"},
        MalformedCase{R"([{"frame": 0, "action": "down", "x": "1", "y": 2}])", "'x' must be a number"},
        MalformedCase{R"([{"frame": 0, "action": "down", "x": 1}])", "'y' must be a number"},
        MalformedCase{R"([{"frame": 0, "action": "down", "x": 1, "y": 2, "finger": -2}])", "'finger' must be"},
        MalformedCase{R"([{"frame": 0, "action": "move", "x": 1, "y": 2}])", "event 0: finger 0 is not down"},
        MalformedCase{R"([{"frame": 0, "action": "down", "x": 1, "y": 2},
                          {"frame": 1, "action": "down", "x": 1, "y": 2}])",
                      "event 1: finger 0 is already down"},
        MalformedCase{R"([{"frame": 0, "action": "down", "x": 1, "y": 2}, {"frame": 1, "action": "up", "x": 1, "y": 2},
                          {"frame": 2, "action": "up", "x": 1, "y": 2}])",
                      "event 2: finger 0 is not down"},
        MalformedCase{R"([7])", "event 0: an event must be a JSON object"}));

class TouchScriptFileTest : public Testing::HeadlessRuntimeTest {};

TEST_F(TouchScriptFileTest, LoadsAFileAndRefusesADamagedOneWithALoggedReason) {
    const auto good = dataFolder() / "tap.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(good)
        << R"([{"frame": 0, "action": "down", "x": 1, "y": 2}, {"frame": 1, "action": "up", "x": 1, "y": 2}])";
    const auto loaded = TouchScript::Load(good);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->events().size(), 2u);

    const auto bad = dataFolder() / "broken.json";
    // The text breaks off inside the second event, so the valid first event must not be returned
    // as a partial script.
    std::ofstream(bad) << R"([{"frame": 0, "action": "down", "x": 1, "y": 2}, {"frame": 1, "action": "up", "x": 1)";
    EXPECT_FALSE(TouchScript::Load(bad).has_value());
    // Filtering by file name keeps this count apart from the error that the missing file adds to
    // the same log below.
    EXPECT_EQ(log().Count(LogLevel::Error, "broken.json"), 1);

    EXPECT_FALSE(TouchScript::Load(dataFolder() / "missing.json").has_value());
    EXPECT_EQ(log().Count(LogLevel::Error, "missing.json"), 1);
}

} // namespace
} // namespace Engine
