#include "app/FramePacer.hpp"

#include <gtest/gtest.h>

namespace Vantor::Host {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

Clock::duration Period(int fps) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
}

TEST(FramePacerTest, FramesStartOnTheTargetRateGrid) {
    FramePacer pacer;
    const Clock::time_point t0 = Clock::time_point{} + std::chrono::hours(1);
    const Clock::duration p = Period(60);
    EXPECT_EQ(pacer.Next(60, t0), t0 + p);
    // A quick frame waits for the grid.
    EXPECT_EQ(pacer.Next(60, t0 + p + milliseconds(2)), t0 + 2 * p);
    // A frame that ran a little late is made up by the next one, not carried on.
    EXPECT_EQ(pacer.Next(60, t0 + 2 * p + milliseconds(5)), t0 + 3 * p);
    // A stall longer than a frame starts the grid afresh rather than racing to catch up.
    const Clock::time_point stalled = t0 + 3 * p + milliseconds(200);
    EXPECT_EQ(pacer.Next(60, stalled), stalled + p);
    EXPECT_EQ(pacer.Next(30, stalled + p), stalled + p + Period(30));
}

TEST(FramePacerTest, NoTargetNeverWaits) {
    FramePacer pacer;
    const Clock::time_point t0 = Clock::time_point{} + std::chrono::hours(1);
    for (int target : {0, -1}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(pacer.Next(target, t0), t0);
    }
    pacer.Next(60, t0);
    EXPECT_EQ(pacer.Next(-1, t0 + milliseconds(1)), t0 + milliseconds(1));
    // A target set again later paces from then on.
    EXPECT_EQ(pacer.Next(60, t0 + milliseconds(500)), t0 + milliseconds(500) + Period(60));
}

} // namespace
} // namespace Vantor::Host
