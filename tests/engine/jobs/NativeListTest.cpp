/*
 * Exercises the list of ints from outside: growing, removing, resizing, sharing it through views
 * and giving its memory back. Most tests build a list, change it and compare ToVector with a plain
 * std::vector, which checks length, order and values at once. The last test instead reads the leak
 * counter before, during and after a scope, so the destructors at the scope's end are part of what
 * it checks.
 */
#include "engine/jobs/NativeList.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::Allocator;
using Engine::NativeArrayOptions;
using Engine::NativeLeakCounter;
using Engine::NativeList;

NativeList<int> ListOf(const std::vector<int>& values) {
    NativeList<int> list(Allocator::Persistent);
    list.AddRange(values);
    return list;
}

TEST(NativeListTest, AddKeepsEveryValueAcrossGrowth) {
    NativeList<int> list(2, Allocator::Persistent);
    EXPECT_EQ(list.Length(), 0);
    EXPECT_GE(list.Capacity(), 2);
    for (int value = 0; value < 1000; ++value)
        list.Add(value * 3);
    // Stops the test if the length is wrong, so the loop below never indexes past the end.
    ASSERT_EQ(list.Length(), 1000);
    EXPECT_GE(list.Capacity(), 1000);
    for (int index = 0; index < 1000; ++index)
        ASSERT_EQ(list[index], index * 3);
}

TEST(NativeListTest, AddingElementsOfTheListItselfSurvivesGrowth) {
    NativeList<int> list(1, Allocator::Persistent);
    list.Add(5);
    // The value added comes from the list itself. If it is a reference into the buffer, it must be
    // read before a growth releases that buffer. The small starting capacity of 1 is there to
    // bring growth about.
    for (int round = 0; round < 10; ++round)
        list.Add(list[0]);
    EXPECT_EQ(list.ToVector(), std::vector<int>(11, 5));

    NativeList<int> doubling = ListOf({1, 2, 3});
    // The span covers the very buffer that AddRange may have to replace. Each round doubles the
    // list, so five rounds turn 3 elements into 3 * 32 = 96, still repeating 1, 2, 3: index 95
    // gives 95 % 3 + 1 = 3.
    for (int round = 0; round < 5; ++round)
        doubling.AddRange(doubling.AsSpan());
    ASSERT_EQ(doubling.Length(), 3 * 32);
    for (int index = 0; index < doubling.Length(); ++index)
        ASSERT_EQ(doubling[index], index % 3 + 1);
}

TEST(NativeListTest, RemoveAtKeepsTheOrderOfTheRest) {
    struct Case {
        int index;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{0, {20, 30, 40}}, Case{2, {10, 20, 40}}, Case{3, {10, 20, 30}}}) {
        NativeList<int> list = ListOf({10, 20, 30, 40});
        list.RemoveAt(c.index);
        EXPECT_EQ(list.ToVector(), c.expected) << c.index;
    }
}

TEST(NativeListTest, RemoveAtSwapBackMovesTheLastElementIntoTheGap) {
    struct Case {
        int index;
        std::vector<int> expected;
    };
    // Index 1 shows the swap: 40 takes the place of 20 and the order changes. Index 3 is the last
    // element itself, so nothing moves and the list only gets shorter.
    for (const Case& c : {Case{0, {40, 20, 30}}, Case{1, {10, 40, 30}}, Case{3, {10, 20, 30}}}) {
        NativeList<int> list = ListOf({10, 20, 30, 40});
        list.RemoveAtSwapBack(c.index);
        EXPECT_EQ(list.ToVector(), c.expected) << c.index;
    }
}

TEST(NativeListTest, RemovingOutsideTheListThrowsAndChangesNothing) {
    NativeList<int> list = ListOf({1, 2});
    // Index 2 equals the length, the first position past the end.
    for (int index : {-1, 2, 50}) {
        EXPECT_THROW(list.RemoveAt(index), std::out_of_range) << index;
        EXPECT_THROW(list.RemoveAtSwapBack(index), std::out_of_range) << index;
    }
    EXPECT_EQ(list.ToVector(), (std::vector<int>{1, 2}));
    NativeList<int> empty(Allocator::Temp);
    EXPECT_THROW(empty.RemoveAt(0), std::out_of_range);
}

TEST(NativeListTest, ResizeZeroFillsNewElementsEvenOverOldValues) {
    NativeList<int> list = ListOf({1, 2, 3, 4, 5});
    list.Resize(2);
    EXPECT_EQ(list.ToVector(), (std::vector<int>{1, 2}));
    // The 3, 4 and 5 cut off by the shrink may still lie in the buffer, so growing again has to
    // write zeros over them.
    list.Resize(6);
    EXPECT_EQ(list.ToVector(), (std::vector<int>{1, 2, 0, 0, 0, 0}));
    list.Resize(4, NativeArrayOptions::UninitializedMemory);
    EXPECT_EQ(list.Length(), 4);
    EXPECT_THROW(list.Resize(-1), std::invalid_argument);
    EXPECT_EQ(list.Length(), 4);
}

#ifndef NDEBUG
TEST(NativeListTest, IndexPastTheLengthThrowsInDebugBuildsEvenWithinTheCapacity) {
    NativeList<int> list(16, Allocator::Temp);
    list.Add(1);
    // Index 15 fits the capacity of 16 but not the length of 1; the check must go by the length.
    for (int index : {-1, 1, 15})
        EXPECT_THROW(list[index], std::out_of_range) << index;
}
#endif

TEST(NativeListTest, ClearKeepsTheCapacity) {
    NativeList<int> list = ListOf({1, 2, 3});
    const int capacity = list.Capacity();
    list.Clear();
    EXPECT_EQ(list.Length(), 0);
    EXPECT_EQ(list.Capacity(), capacity);
    list.Add(9);
    EXPECT_EQ(list.ToVector(), std::vector<int>{9});
}

TEST(NativeListTest, ViewsShareLengthAndBufferWithTheOwner) {
    NativeList<int> list(Allocator::TempJob);
    // Both views are taken while the list is empty. The adds that follow outgrow its buffer, so a
    // view that kept its own copy of the pointer or length would go stale.
    NativeList<int>::View view = list;
    NativeList<int>::View other = view;
    view.Add(1);
    other.AddRange(std::vector<int>{2, 3});
    for (int value = 4; value < 100; ++value)
        view.Add(value);
    ASSERT_EQ(list.Length(), 99);
    EXPECT_EQ(other.Length(), 99);
    EXPECT_EQ(list[98], 99);
    EXPECT_EQ(view.data(), list.data());

    auto array = list.AsArray();
    EXPECT_EQ(array.Length(), 99);
    array[0] = -1;
    EXPECT_EQ(list[0], -1);
}

TEST(NativeListTest, UsingAListThatWasNeverCreatedIsRefused) {
    NativeList<int> list;
    EXPECT_FALSE(list.IsCreated());
    EXPECT_EQ(list.Length(), 0);
    EXPECT_THROW(list.Add(1), std::invalid_argument);
    EXPECT_THROW(list.Resize(3), std::invalid_argument);
    EXPECT_THROW(NativeList<int>(Allocator::None), std::invalid_argument);
    EXPECT_THROW(NativeList<int>(-2, Allocator::Persistent), std::invalid_argument);
}

TEST(NativeListTest, DisposeIsIdempotentAndDestructionFreesEverything) {
    // Everything is compared with this baseline, so blocks already alive elsewhere don't matter.
    const auto live = NativeLeakCounter::Live();
    {
        NativeList<int> list(Allocator::Persistent);
        for (int value = 0; value < 100; ++value)
            list.Add(value);
        NativeList<int> moved(std::move(list));
        EXPECT_FALSE(list.IsCreated());
        EXPECT_EQ(moved.Length(), 100);
        EXPECT_GT(NativeLeakCounter::Live(), live);
        moved.Dispose();
        EXPECT_EQ(NativeLeakCounter::Live(), live);
        // A second Dispose must not lower the count again.
        moved.Dispose();
        EXPECT_EQ(NativeLeakCounter::Live(), live);
        EXPECT_EQ(moved.GetAllocator(), Allocator::None);

        NativeList<int> kept(16, Allocator::Persistent);
        kept.Add(1);
        NativeList<int> replaced(4, Allocator::Persistent);
        // The target already owns a buffer. Unless the assignment frees it, the final count stays
        // above the baseline.
        replaced = std::move(kept);
        EXPECT_EQ(replaced.ToVector(), std::vector<int>{1});
    }
    EXPECT_EQ(NativeLeakCounter::Live(), live);
}

} // namespace
