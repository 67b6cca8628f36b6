/*
 * Checks the figures a FrameTimeReport draws from step times given in milliseconds, and that
 * stepping the runtime through it records one entry per frame. Most tests add known times by hand,
 * so percentiles and the printed line can be compared exactly.
 */
#include "app/FrameTimeReport.hpp"

#include "engine/core/Time.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Vantor::Host {
namespace {

FrameTimeReport Of(std::initializer_list<double> milliseconds) {
    FrameTimeReport report;
    for (double m : milliseconds)
        report.Add(m);
    return report;
}

TEST(FrameTimeReportTest, PercentilesTakeTheNearestRankOfUnsortedSteps) {
    // 100 steps of 1..100 ms, added out of order.
    FrameTimeReport report;
    // 37 and 100 share no factor, so each value from 1 to 100 comes up once: 1, 38, 75, 12 and so
    // on.
    for (int i = 0; i < 100; ++i)
        report.Add(static_cast<double>((i * 37) % 100 + 1));
    struct Case {
        double fraction;
        double expected;
    };
    // With 100 steps the rank equals the time in ms. Fractions too small for a first rank give the
    // lowest step, and those above 1 the highest.
    for (const Case& c : {Case{0.5, 50}, Case{0.99, 99}, Case{1.0, 100}, Case{0.001, 1}, Case{0.0, 1}, Case{2.0, 100}})
        EXPECT_DOUBLE_EQ(report.Percentile(c.fraction), c.expected) << c.fraction;
    EXPECT_DOUBLE_EQ(report.Max(), 100);
    // The bound itself is not counted: 91 to 100 are ten steps.
    EXPECT_EQ(report.CountOver(90), 10u);
}

TEST(FrameTimeReportTest, OneLongStepShowsInTheMaxButNotTheMedian) {
    const FrameTimeReport report = Of({0.2, 0.3, 120.0, 0.25, 0.2});
    // Sorted, the steps are 0.2, 0.2, 0.25, 0.3 and 120, so the median is the third and p99 the
    // fifth.
    EXPECT_EQ(report.Line(), "frame ms: p50 0.25 p99 120.00 max 120.00");
}

TEST(FrameTimeReportTest, NoStepsReportZeros) {
    const FrameTimeReport report;
    EXPECT_EQ(report.count(), 0u);
    EXPECT_EQ(report.Line(), "frame ms: p50 0.00 p99 0.00 max 0.00");
}

TEST(FrameTimeReportTest, AppendKeepsBothSetsOfSteps) {
    FrameTimeReport report = Of({1.0, 2.0});
    report.Append(Of({9.0}));
    EXPECT_EQ(report.count(), 3u);
    EXPECT_DOUBLE_EQ(report.Max(), 9.0);
}

class FrameTimeReportStepTest : public Engine::Testing::HeadlessRuntimeTest {};

TEST_F(FrameTimeReportStepTest, EveryStepIsOneFrameOfTheRuntime) {
    runtime().CreateScene("Frames");
    FrameTimeReport report;
    const int before = Engine::Time::frameCount();
    report.Step(runtime(), 3);
    // An integer argument is a number of frames, a float the length of a single one, which makes 3
    // + 1 = 4.
    report.Step(runtime(), 1.f / 30.f);
    EXPECT_EQ(report.count(), 4u);
    EXPECT_EQ(Engine::Time::frameCount() - before, 4);
    EXPECT_GE(report.Percentile(0.5), 0.0);
}

} // namespace
} // namespace Vantor::Host
