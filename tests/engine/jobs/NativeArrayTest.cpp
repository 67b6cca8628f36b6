/*
 * Native arrays and slices are checked for initial contents, copying, ownership and bounds. The
 * array owns its memory and frees it through Dispose, destruction or move assignment, while views,
 * spans and slices point into that memory and must not outlive it. Ownership is observed through
 * NativeLeakCounter, whose totals are shared by the whole process, so tests compare against a
 * value read at their start. The bounds check on plain indexing is expected in debug builds,
 * whereas a bad slice is refused in all builds.
 */
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using Engine::Allocator;
using Engine::NativeArray;
using Engine::NativeArrayOptions;
using Engine::NativeLeakCounter;
using Engine::NativeSlice;

struct Cell {
    std::uint8_t color;
    std::uint8_t active;
    std::uint8_t normal;
};

TEST(NativeArrayTest, NewArrayIsZeroFilledAndRecordsItsAllocator) {
    for (Allocator allocator : {Allocator::Temp, Allocator::TempJob, Allocator::Persistent}) {
        NativeArray<Cell> cells(1000, allocator);
        ASSERT_TRUE(cells.IsCreated());
        EXPECT_EQ(cells.Length(), 1000);
        EXPECT_EQ(cells.GetAllocator(), allocator);
        // Combining the three bytes with OR gives 0 only if each of them is 0.
        for (const Cell& cell : cells)
            ASSERT_EQ(cell.color | cell.active | cell.normal, 0);
    }
}

TEST(NativeArrayTest, UninitialisedArrayHasItsLengthAndHoldsWhatIsWritten) {
    // The contents are unspecified until written, so the test fills the array before reading it.
    // Counting from 10 over 64 elements ends at 73.
    NativeArray<int> values(64, Allocator::TempJob, NativeArrayOptions::UninitializedMemory);
    ASSERT_EQ(values.Length(), 64);
    std::iota(values.begin(), values.end(), 10);
    EXPECT_EQ(values[0], 10);
    EXPECT_EQ(values[63], 73);
}

TEST(NativeArrayTest, ElementsKeepTheirAlignment) {
    struct alignas(64) Wide {
        float lanes[16];
    };
    // An odd number of elements must not affect the alignment, and the zero-length array is held
    // to the same rule.
    for (int length : {0, 1, 3, 1000}) {
        NativeArray<Wide> wide(length, Allocator::Persistent);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.data()) % 64, 0u) << length;
    }
}

// Created and empty are separate states: a zero-length array counts as created, unlike a
// default-constructed or disposed one.
TEST(NativeArrayTest, ZeroLengthArrayIsCreatedButEmpty) {
    NativeArray<int> empty(0, Allocator::Persistent);
    EXPECT_TRUE(empty.IsCreated());
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_TRUE(empty.ToVector().empty());
}

TEST(NativeArrayTest, InvalidConstructionThrowsAndAllocatesNothing) {
    const auto live = NativeLeakCounter::Live();
    EXPECT_THROW(NativeArray<int>(4, Allocator::None), std::invalid_argument);
    EXPECT_THROW(NativeArray<int>(-1, Allocator::Persistent), std::invalid_argument);
    // Both constructors threw, so no destructor ran for them; memory taken before the argument
    // check would still be counted here.
    EXPECT_EQ(NativeLeakCounter::Live(), live);
    NativeArray<int> never;
    EXPECT_FALSE(never.IsCreated());
    EXPECT_EQ(never.GetAllocator(), Allocator::None);
}

TEST(NativeArrayTest, CopyFromAndCopyToRoundTripAndRefuseOtherLengths) {
    const std::vector<int> source{5, 4, 3, 2, 1};
    NativeArray<int> values(5, Allocator::Temp);
    values.CopyFrom(source);
    std::vector<int> back(5, 0);
    values.CopyTo(back);
    EXPECT_EQ(back, source);

    const std::vector<int> shorter{9, 9};
    // Lengths must match exactly in both directions. The check has to come before the first
    // element is written, or a refused copy would leave a mix of old and new values.
    EXPECT_THROW(values.CopyFrom(shorter), std::invalid_argument);
    std::vector<int> longer(6, -1);
    EXPECT_THROW(values.CopyTo(longer), std::invalid_argument);
    EXPECT_EQ(values.ToVector(), source) << "a refused copy must leave the array untouched";
    EXPECT_EQ(longer, std::vector<int>(6, -1));
}

TEST(NativeArrayTest, ArrayMadeFromASpanOwnsItsOwnCopy) {
    std::vector<int> source{1, 2, 3};
    NativeArray<int> copy(std::span<const int>(source), Allocator::Persistent);
    source[1] = 99;
    EXPECT_EQ(copy.ToVector(), (std::vector<int>{1, 2, 3}));

    // An array can be copied from another through a span. Writing 42 to the first afterwards must
    // leave the second at 1.
    NativeArray<int> second(std::span<const int>(copy), Allocator::Persistent);
    copy[0] = 42;
    EXPECT_EQ(second[0], 1);
}

TEST(NativeArrayTest, DisposeIsIdempotentAndTheLeakCounterSeesEveryRelease) {
    const auto live = NativeLeakCounter::Live();
    const auto bytes = NativeLeakCounter::LiveBytes();
    NativeArray<double> values(128, Allocator::Persistent);
    EXPECT_EQ(NativeLeakCounter::Live(), live + 1);
    // The byte total grows by length times element size, for example 1024 where a double takes 8
    // bytes.
    EXPECT_EQ(NativeLeakCounter::LiveBytes(), bytes + 128 * static_cast<std::int64_t>(sizeof(double)));
    values.Dispose();
    EXPECT_FALSE(values.IsCreated());
    EXPECT_EQ(values.Length(), 0);
    EXPECT_EQ(NativeLeakCounter::Live(), live);
    // A second release of the same array would push the count below its starting value.
    values.Dispose();
    EXPECT_EQ(NativeLeakCounter::Live(), live);
    EXPECT_EQ(NativeLeakCounter::LiveBytes(), bytes);
}

TEST(NativeArrayTest, ArrayDestroyedWithoutDisposeFreesItself) {
    const auto live = NativeLeakCounter::Live();
    {
        // Neither array is disposed by hand; leaving the block must return the count to its start
        // through the destructors.
        NativeArray<int> first(10, Allocator::TempJob);
        NativeArray<int> second(20, Allocator::TempJob);
        EXPECT_EQ(NativeLeakCounter::Live(), live + 2);
    }
    EXPECT_EQ(NativeLeakCounter::Live(), live);
}

TEST(NativeArrayTest, MovingTransfersOwnershipAndMoveAssignmentFreesTheOldMemory) {
    const auto live = NativeLeakCounter::Live();
    NativeArray<int> source(3, Allocator::Persistent);
    source[2] = 7;
    NativeArray<int> target(std::move(source));
    // Looking at the moved-from array is deliberate: the class promises that it is left empty, not
    // merely in some valid state.
    EXPECT_FALSE(source.IsCreated());
    EXPECT_EQ(source.Length(), 0);
    ASSERT_EQ(target.Length(), 3);
    EXPECT_EQ(target[2], 7);
    EXPECT_EQ(target.GetAllocator(), Allocator::Persistent);

    NativeArray<int> other(5, Allocator::Temp);
    EXPECT_EQ(NativeLeakCounter::Live(), live + 2);
    // The five elements held by the target are freed and the three moved ones take their place, so
    // the count drops from two arrays to one.
    other = std::move(target);
    EXPECT_EQ(NativeLeakCounter::Live(), live + 1);
    EXPECT_EQ(other.Length(), 3);
    EXPECT_EQ(other[2], 7);
    source.Dispose(); // disposing a moved-from owner frees nothing twice
    EXPECT_EQ(NativeLeakCounter::Live(), live + 1);
}

TEST(NativeArrayTest, ViewsAliasTheOwnersMemory) {
    NativeArray<int> values(4, Allocator::Persistent);
    NativeArray<int>::View view = values;
    NativeArray<int>::ReadOnly readOnly = values;
    // Checked at compile time, so a read-only view that handed out a writable reference would stop
    // the build.
    static_assert(!std::is_assignable_v<decltype(readOnly[0]), int>, "a read-only view must not write");
    view[1] = 11;
    EXPECT_EQ(values[1], 11);
    EXPECT_EQ(readOnly[1], 11);
    EXPECT_EQ(view.data(), values.data());
    EXPECT_EQ(view.Length(), 4);
    std::span<const int> span = values;
    EXPECT_EQ(span.size(), 4u);
    // Equal addresses prove that the span refers to the array's memory; equal values alone could
    // come from a copy.
    EXPECT_EQ(&span[1], &values[1]);
}

#ifndef NDEBUG
TEST(NativeArrayTest, IndexOutsideTheArrayThrowsInDebugBuilds) {
    NativeArray<int> values(3, Allocator::Temp);
    // Covers an index below the start, the first one past the end and one far beyond it.
    for (int index : {-1, 3, 1000})
        EXPECT_THROW(values[index], std::out_of_range) << index;
    EXPECT_NO_THROW(values[2]);
}
#endif

TEST(NativeSliceTest, SliceAddressesItsPartOfTheArray) {
    NativeArray<int> values(10, Allocator::Persistent);
    std::iota(values.begin(), values.end(), 0);
    NativeSlice<int> middle(values, 3, 4);
    EXPECT_EQ(middle.ToVector(), (std::vector<int>{3, 4, 5, 6}));
    middle[0] = -3;
    EXPECT_EQ(values[3], -3);
    // The offset counts from the start of the slice, not of the array: offset 1 in a slice that
    // begins at 3 is array element 4.
    NativeSlice<int> inner = middle.Slice(1, 2);
    EXPECT_EQ(inner.ToVector(), (std::vector<int>{4, 5}));

    // Copies what the slice shows at this moment, including the -3 written through it. The later
    // change to element 4 does not reach the copy.
    NativeArray<int> fragment(std::span<const int>(middle), Allocator::Persistent);
    values[4] = 100;
    EXPECT_EQ(fragment.ToVector(), (std::vector<int>{-3, 4, 5, 6}));
}

TEST(NativeSliceTest, SliceOutsideTheSourceIsRefused) {
    NativeArray<int> values(10, Allocator::Persistent);
    struct Case {
        int start;
        int length;
        bool valid;
    };
    // An empty slice may begin right at the end (10) but not beyond it (11). In the last case 1 +
    // 0x7fffffff does not fit in an int, so a check that simply adds start and length would
    // overflow instead of refusing.
    for (const Case& c : {Case{0, 10, true}, Case{10, 0, true}, Case{9, 1, true}, Case{9, 2, false}, Case{-1, 3, false},
                          Case{2, -1, false}, Case{11, 0, false}, Case{1, 0x7fffffff, false}}) {
        if (c.valid) {
            EXPECT_EQ(NativeSlice<int>(values, c.start, c.length).Length(), c.length) << c.start << "+" << c.length;
        } else {
            EXPECT_THROW(NativeSlice<int>(values, c.start, c.length), std::out_of_range) << c.start << "+" << c.length;
        }
    }
}

TEST(NativeSliceTest, CopyThroughASliceWritesOnlyItsPart) {
    NativeArray<int> values(6, Allocator::Persistent);
    const std::vector<int> patch{7, 8};
    // The slice is a temporary, yet the write lasts because it goes straight into the array's
    // memory, at elements 2 and 3.
    values.Slice(2, 2).CopyFrom(patch);
    EXPECT_EQ(values.ToVector(), (std::vector<int>{0, 0, 7, 8, 0, 0}));
}

} // namespace
