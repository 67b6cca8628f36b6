/*
 * Checks the callback list: entries run in the order they were added and the last one supplies the
 * return value. Entries can be removed by id or by object and method, and the list may change
 * during a call.
 */
#include "engine/core/Delegate.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Hit returns the running total, so a result shows how often and with what the counter was called.
struct Counter {
    int hits = 0;
    int Hit(int by) { return hits += by; }
};

TEST(DelegateTest, InvokesInOrderAndReturnsTheLastValue) {
    Delegate<int(int)> callback;
    EXPECT_TRUE(callback.IsEmpty());
    EXPECT_THROW(callback.Invoke(1), NullReferenceError);
    std::vector<int> order;
    callback += [&](int x) {
        order.push_back(1);
        return x + 1;
    };
    callback += [&](int x) {
        order.push_back(2);
        return x * 10;
    };
    EXPECT_EQ(callback.Invoke(4), 40);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(DelegateTest, RemoveTakesTheLastMatchingEntryOnly) {
    Counter counter;
    Delegate<int(int)> callback;
    callback.Add(&counter, &Counter::Hit);
    const auto id = callback.Add([](int) { return -1; });
    callback.Add(&counter, &Counter::Hit);
    EXPECT_TRUE(callback.Remove(&counter, &Counter::Hit));
    EXPECT_EQ(callback.Count(), 2u);
    // The list was Hit, lambda, Hit. Had the first Hit been removed, the call would return the
    // counter's total instead of -1.
    EXPECT_EQ(callback.Invoke(1), -1) << "the later bound entry went, the lambda is now last";
    EXPECT_TRUE(callback.Remove(id));
    EXPECT_FALSE(callback.Remove(id));
    // One Hit is left. It adds 2 to the 1 from the previous call.
    EXPECT_EQ(callback.Invoke(2), 3);
    EXPECT_EQ(counter.hits, 3);
}

TEST(DelegateTest, HandlersMayChangeTheListWhileItRuns) {
    Delegate<void()> callback;
    int calls = 0;
    // Declared before the lambda, which captures it by reference and reads it only when invoked,
    // after Add has stored the id.
    Delegate<void()>::Id self = 0;
    self = callback.Add([&] {
        ++calls;
        callback.Remove(self);
        callback += [&] { calls += 100; };
    });
    callback.Invoke();
    EXPECT_EQ(calls, 1) << "the running snapshot is not changed";
    // The first call removed the handler and added another, so this one runs just the new entry: 1
    // + 100.
    callback.Invoke();
    EXPECT_EQ(calls, 101);
}

TEST(DelegateTest, CombiningAppendsTheOtherList) {
    Delegate<int()> first = [] { return 1; };
    Delegate<int()> second = [] { return 2; };
    first += second;
    EXPECT_EQ(first.Count(), 2u);
    EXPECT_EQ(first.Invoke(), 2);
}

} // namespace
} // namespace Engine
