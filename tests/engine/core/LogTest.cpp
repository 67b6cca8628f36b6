/*
 * Checks that a LogCapture collects the messages logged during its lifetime, and that a new one
 * starts empty.
 */
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

namespace {

TEST(LogTest, CaptureRecordsLevelsAndStopsWhenDestroyed) {
    Engine::Log::SetStderrEnabled(false);
    {
        Engine::LogCapture capture;
        Engine::Log::Warning("disk almost full");
        Engine::Log::Error("disk full");
        Engine::Log::Info("done");
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1);
        // The second argument filters by message text: "full" is found in "disk full", "empty" is
        // not.
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "full"), 1);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "empty"), 0);
        // Stops the test before entries()[2] could read past the end.
        ASSERT_EQ(capture.entries().size(), 3u);
        EXPECT_EQ(capture.entries()[2].message, "done");
    }
    Engine::LogCapture later;
    EXPECT_TRUE(later.entries().empty());
    Engine::Log::SetStderrEnabled(true);
}

} // namespace
