/*
 * Checks small numeric helpers: wrapping angles into a turn, spacing positions evenly around zero,
 * numbering a run around its centre, and counting ranges from zero. Most tests walk a table of
 * inputs and expected results, with indexes outside the run included to show clamping.
 */
#include "Scripts/Custom/Converter/EnumerableCvt.hpp"
#include "Scripts/Custom/Converter/FloatCvt.hpp"
#include "Scripts/Custom/Converter/IntCvt.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Vantor::Testing {
namespace {

TEST(FloatCvtTest, Fix360WrapsIntoTheHalfOpenTurn) {
    // Whole turns are added or removed: -725 + 1080 = 355. For -1e-6, adding 360 rounds to exactly
    // 360 in float, which lies outside the range and so must become 0.
    const struct {
        float angle, wrapped;
    } cases[] = {{-30.f, 330.f}, {720.f, 0.f},    {359.5f, 359.5f}, {360.f, 0.f},   {-360.f, 0.f}, {0.f, 0.f},
                 {725.f, 5.f},   {-725.f, 355.f}, {-720.f, 0.f},    {1e-6f, 1e-6f}, {-1e-6f, 0.f}, {-0.f, 0.f}};
    for (const auto& row : cases) {
        const float result = FloatCvt::Fix360(row.angle);
        EXPECT_FLOAT_EQ(result, row.wrapped) << row.angle;
        EXPECT_LT(result, 360.f) << row.angle;
        // Negative zero compares equal to zero, so only the sign bit can tell them apart.
        EXPECT_FALSE(std::signbit(result)) << row.angle;
    }
}

TEST(FloatCvtTest, EvenlySpacedPositionsAreCentredAndClamped) {
    // The position is (index - (max - 1) / 2) * offset with the index clamped first: index 1 of 4
    // gives (1 - 1.5) * 1 = -0.5, and index 9 of 3 counts as 2.
    const struct {
        int index, max;
        float offset, position;
    } cases[] = {{0, 3, 2.f, -2.f}, {1, 3, 2.f, 0.f},   {2, 3, 2.f, 2.f},   {5, 1, 2.f, 0.f},  {0, 0, 2.f, 0.f},
                 {9, 3, 2.f, 2.f},  {-4, 3, 2.f, -2.f}, {1, 4, 1.f, -0.5f}, {0, 2, 3.f, -1.5f}};
    for (const auto& row : cases)
        EXPECT_FLOAT_EQ(FloatCvt::GetEvenlySpaced(row.index, row.max, row.offset), row.position)
            << row.index << " of " << row.max;
}

TEST(IntCvtTest, CenterPivotIndexSpreadsARunAroundZero) {
    // Odd lengths have 0 in the middle; even lengths skip it, so index 2 of 4 gives 1.
    const struct {
        int length;
        std::vector<int> pivots;
    } cases[] = {
        {4, {-2, -1, 1, 2}}, {5, {-2, -1, 0, 1, 2}}, {6, {-3, -2, -1, 1, 2, 3}}, {2, {-1, 1}}, {3, {-1, 0, 1}}};
    for (const auto& row : cases) {
        std::vector<int> pivots;
        for (int index = 0; index < row.length; ++index)
            pivots.push_back(IntCvt::GetLengthCenterPivotIndex(index, row.length));
        EXPECT_EQ(pivots, row.pivots) << "length " << row.length;
    }
    // Indexes outside the run are clamped to its ends: 7 counts as 4 and -3 as 0.
    EXPECT_EQ(IntCvt::GetLengthCenterPivotIndex(7, 5), 2);
    EXPECT_EQ(IntCvt::GetLengthCenterPivotIndex(-3, 5), -2);
}

TEST(IntCvtTest, RunsTooShortToSpreadGiveZero) {
    for (const int index : {-1, 0, 1, 5}) {
        EXPECT_EQ(IntCvt::GetLengthCenterPivotIndex(index, 1), 0) << index;
        EXPECT_EQ(IntCvt::GetLengthCenterPivotIndex(index, 0), 0) << index;
    }
}

std::vector<int> Collect(auto range) {
    std::vector<int> values;
    for (const int value : range)
        values.push_back(value);
    return values;
}

TEST(EnumerableCvtTest, RangeCountsFromZeroAndRejectsNegativeCounts) {
    EXPECT_EQ(Collect(EnumerableCvt::Range(4)), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Collect(EnumerableCvt::Range(0)).empty());
    EXPECT_EQ(Collect(EnumerableCvt::Range(3u)), (std::vector<int>{0, 1, 2}));
    // Reads the last element directly, since collecting this range would store over two billion
    // ints.
    EXPECT_EQ(EnumerableCvt::Range(std::numeric_limits<std::int32_t>::max()).back(),
              std::numeric_limits<std::int32_t>::max() - 1);
    EXPECT_THROW(EnumerableCvt::Range(-1), std::out_of_range);
    // This count is not negative, but 2147483648 is one more than a signed 32-bit integer can
    // hold.
    EXPECT_THROW(EnumerableCvt::Range(0x80000000u), std::out_of_range);
    EXPECT_NO_THROW(EnumerableCvt::Range(0x7FFFFFFFu));
}

} // namespace
} // namespace Vantor::Testing
