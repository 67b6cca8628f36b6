/*
 * Checks the list helpers: searches, counts, sums, extremes, neighbour steps, walks and in-place
 * edits. Callbacks count their calls or record their indexes, so the tests pin down how often and
 * in which order elements are visited as well as the result. Missing elements are reported as -1
 * or a default value, while some operations throw when the list is empty. The closing test covers
 * std::function objects that hold no target.
 */
#include "Scripts/Custom/Extension/IListExtQuery.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vantor;
using Words = std::vector<std::string>;

// Shared by Never and the key lambdas; a test using it has to set it to 0 first, as it keeps its
// value between tests.
int Calls = 0;
// The comma operator counts the call first and then yields false.
bool Never(const std::string&) {
    return ++Calls, false;
}

TEST(IListExtQuery, EmptyListGivesEmptyResultsWithoutCallingBack) {
    const Words empty;
    Calls = 0;
    // All is true on an empty list and Any false, as no element can decide otherwise.
    EXPECT_TRUE(IListExt::All(empty, Never));
    EXPECT_FALSE(IListExt::Any(empty, Never));
    EXPECT_EQ(IListExt::Count(empty, Never), 0);
    EXPECT_FALSE(IListExt::Contains(empty, std::string("a")));
    EXPECT_EQ(IListExt::FindIndex(empty, Never), -1);
    EXPECT_EQ(IListExt::FindLastIndex(empty, Never), -1);
    // Without a match the result is a default-constructed element, an empty string here.
    EXPECT_EQ(IListExt::Find(empty, Never), "");
    EXPECT_EQ(IListExt::FindLast(empty, Never), "");
    EXPECT_TRUE(IListExt::FindAll(empty, Never).empty());
    EXPECT_EQ(IListExt::LastIndex(empty), -1);
    // The keys come in an unsigned and a signed form, and both count their calls in the same
    // counter as Never.
    auto key = [](const std::string&) { return ++Calls, 1u; };
    auto signedKey = [](const std::string&) { return ++Calls, 1; };
    EXPECT_EQ(IListExt::Max(empty, key), 0u);
    // For unsigned keys the empty minimum is the largest 32-bit value and the empty maximum is 0,
    // the starting points that any real key can replace or equal.
    EXPECT_EQ(IListExt::Min(empty, key), 4294967295u);
    EXPECT_EQ(IListExt::Sum(empty, key), 0u);
    EXPECT_EQ(IListExt::Sum(empty, signedKey), 0);
    EXPECT_EQ(IListExt::FindMax(empty, signedKey), "");
    EXPECT_EQ(IListExt::FindMin(empty, key), "");
    // One check at the end covers the calls above: none of them may have run a callback.
    EXPECT_EQ(Calls, 0);
}

TEST(IListExtQuery, TestsStopAtTheDecidingElement) {
    const std::vector<int> values{2, 3, 4, 5};
    struct Row {
        const char* name;
        bool result;
        int visited;
    };
    int visited = 0;
    // Both lambdas add to the same counter, which is why it is set back to 0 between the
    // measurements.
    auto even = [&](int v) { return ++visited, v % 2 == 0; };
    auto odd = [&](int v) { return ++visited, v % 2 != 0; };
    const auto all = IListExt::All(values, even);
    const Row allRow{"All", all, visited};
    visited = 0;
    // Initialisers in braces are evaluated from left to right, so visited is read after Any has
    // run. Function arguments in parentheses would not guarantee that order.
    const Row anyRow{"Any", IListExt::Any(values, odd), visited};
    visited = 0;
    const Row countRow{"Count", IListExt::Count(values, even) == 2, visited};
    // All stops at 3, its first failure, and Any at 3, its first match, so both visit two
    // elements; Count has to visit all four.
    for (const auto& [row, expected, expectedVisits] :
         {std::tuple{allRow, false, 2}, std::tuple{anyRow, true, 2}, std::tuple{countRow, true, 4}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result, expected);
        EXPECT_EQ(row.visited, expectedVisits);
    }
}

TEST(IListExtQuery, SearchesFromEitherEnd) {
    const std::vector<int> values{1, 4, 6, 7};
    auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(IListExt::Find(values, even), 4);
    EXPECT_EQ(IListExt::FindIndex(values, even), 1);
    EXPECT_EQ(IListExt::FindLast(values, even), 6);
    EXPECT_EQ(IListExt::FindLastIndex(values, even), 2);
    EXPECT_EQ(IListExt::FindAll(values, even), (std::vector<int>{4, 6}));
    // No match gives 0, which looks the same as a found 0; FindIndex tells the two apart with -1.
    EXPECT_EQ(IListExt::Find(values, [](int v) { return v > 10; }), 0);
}

TEST(IListExtQuery, SumsWrapInsteadOfOverflowing) {
    const std::vector<int> big{INT_MAX, 1};
    // INT_MAX + 1 must come out as INT_MIN. Signed overflow is undefined in C++, so the sum cannot
    // simply be added up in int.
    EXPECT_EQ(IListExt::Sum(big, [](int v) { return v; }), INT_MIN);
    const std::vector<unsigned> top{4294967295u, 1u};
    // 4294967295 + 1 wraps to 0 in 32 bits.
    EXPECT_EQ(IListExt::Sum(top, [](unsigned v) { return v; }), 0u);
    // Keys must be compared as unsigned: read as a signed int, 4294967295 would be -1 and lose to
    // 1.
    EXPECT_EQ(IListExt::Max(top, [](unsigned v) { return v; }), 4294967295u);
    EXPECT_EQ(IListExt::Min(top, [](unsigned v) { return v; }), 1u);
}

TEST(IListExtQuery, ExtremeElementIsTheFirstCarryingTheKey) {
    struct Item {
        int key;
        int id;
    };
    const std::vector<Item> rising{{3, 0}, {7, 1}, {7, 2}, {1, 3}};
    // Ids 1 and 2 share the key 7, and the earlier one is returned; the next line expects the same
    // for unsigned keys.
    EXPECT_EQ(IListExt::FindMax(rising, [](const Item& i) { return i.key; }).id, 1);
    EXPECT_EQ(IListExt::FindMax(rising, [](const Item& i) { return static_cast<unsigned>(i.key); }).id, 1);
    const std::vector<Item> falling{{5, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(IListExt::FindMin(falling, [](const Item& i) { return i.key; }).id, 1);
    EXPECT_EQ(IListExt::FindMin(falling, [](const Item& i) { return static_cast<unsigned>(i.key); }).id, 1);
}

TEST(IListExtQuery, SteppingToNeighbours) {
    const Words abc{"a", "b", "c"};
    struct Row {
        const char* member;
        // The four step functions share one signature once instantiated for Words, so a table of
        // plain pointers can hold them.
        std::string (*step)(const Words&, const std::string&);
        std::string from, to;
    };
    // "x" is not in the list: Next, NextLoop and Prev then give the first element, PrevLoop the
    // last. At the ends, the plain forms stay put and the Loop forms wrap round.
    const Row rows[] = {
        {"Next", IListExt::Next<Words>, "a", "b"},         {"Next", IListExt::Next<Words>, "c", "c"},
        {"Next", IListExt::Next<Words>, "x", "a"},         {"NextLoop", IListExt::NextLoop<Words>, "c", "a"},
        {"NextLoop", IListExt::NextLoop<Words>, "a", "b"}, {"NextLoop", IListExt::NextLoop<Words>, "x", "a"},
        {"Prev", IListExt::Prev<Words>, "a", "a"},         {"Prev", IListExt::Prev<Words>, "x", "a"},
        {"Prev", IListExt::Prev<Words>, "c", "b"},         {"PrevLoop", IListExt::PrevLoop<Words>, "a", "c"},
        {"PrevLoop", IListExt::PrevLoop<Words>, "x", "c"}, {"PrevLoop", IListExt::PrevLoop<Words>, "c", "b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.member) + " from " + row.from);
        EXPECT_EQ(row.step(abc, row.from), row.to);
    }
    const Words twice{"a", "b", "a", "c"};
    // With duplicates the first "a" is the one stepped from, giving "b"; stepping from the second
    // would give "c".
    EXPECT_EQ(IListExt::Next(twice, std::string("a")), "b");
    const Words empty;
    // An empty list has no element to return, so each of the four steps throws.
    for (auto step :
         {IListExt::Next<Words>, IListExt::NextLoop<Words>, IListExt::Prev<Words>, IListExt::PrevLoop<Words>})
        EXPECT_THROW(step(empty, "a"), std::out_of_range);
}

TEST(IListExtQuery, WalksVisitInTheirDirection) {
    Words abc{"a", "b", "c"};
    std::vector<int> forward, backward;
    std::string forwardText, backwardText;
    EXPECT_EQ(&IListExt::ForEach(abc, [&](const std::string&, int i) { forward.push_back(i); }), &abc);
    // The reverse walk passes the element's real index, so the numbers run 2, 1, 0 rather than
    // counting steps.
    EXPECT_EQ(&IListExt::ForEachReverse(abc, [&](const std::string&, int i) { backward.push_back(i); }), &abc);
    IListExt::ForEach(abc, [&](const std::string& s) { forwardText += s; });
    IListExt::ForEachReverse(abc, [&](const std::string& s) { backwardText += s; });
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(backward, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(forwardText, "abc");
    EXPECT_EQ(backwardText, "cba");
}

TEST(IListExtQuery, ForwardWalkReachesElementsAppendedOnTheWay) {
    std::vector<int> values{1, 2};
    int visits = 0;
    // 1 appends 3 and 2 appends 4, while 3 and 4 append nothing, which makes four visits. The walk
    // must look at the current size on each step and cannot hold iterators, since push_back may
    // move the elements.
    IListExt::ForEach(values, [&](int v) {
        ++visits;
        if (v < 3) values.push_back(v + 2);
    });
    EXPECT_EQ(visits, 4);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4}));
}

TEST(IListExtQuery, ApplyRewritesEverySlot) {
    std::vector<int> values{1, 2, 3};
    IListExt::Apply(values, [](int v) { return v * 10; });
    EXPECT_EQ(values, (std::vector<int>{10, 20, 30}));
    // This works on the values already multiplied by ten: 10 + 0, 20 + 1, 30 + 2.
    IListExt::Apply(values, [](int v, int i) { return v + i; });
    EXPECT_EQ(values, (std::vector<int>{10, 21, 32}));
}

TEST(IListExtQuery, FillByOverwritesThenAppendsNeverShortens) {
    struct Row {
        int count;
        std::vector<int> expected;
    };
    // A count of 5 overwrites three slots and appends two; 2 leaves the last element alone; 0 and
    // -1 change nothing.
    for (const auto& [count, expected] :
         {Row{5, {9, 9, 9, 9, 9}}, Row{2, {9, 9, 3}}, Row{0, {1, 2, 3}}, Row{-1, {1, 2, 3}}}) {
        SCOPED_TRACE(count);
        std::vector<int> values{1, 2, 3};
        EXPECT_EQ(IListExt::FillBy(values, 9, count), expected);
    }
    std::vector<int> values{7};
    std::vector<int> steps;
    // The generator receives the slot's index and runs once per slot in rising order, for the
    // overwritten slot as well as the two appended ones.
    IListExt::FillBy(
        values, [&](int i) { return steps.push_back(i), i * i; }, 3);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
}

TEST(IListExtQuery, FillByWithAnElementOfTheListItself) {
    Words words{"first-element-long-enough-to-allocate"};
    // The fill value is a reference into the list itself. Growing from 1 to 20 elements moves the
    // storage, so the value has to survive that move; the text is long so that it does not fit in
    // a string's internal buffer.
    IListExt::FillBy(words, words[0], 20);
    EXPECT_EQ(words, Words(20, "first-element-long-enough-to-allocate"));
}

TEST(IListExtQuery, ReplaceSwapsOnlyInsideTheList) {
    struct Row {
        int a, b;
        std::vector<int> expected;
    };
    // A second index past the end leaves the list unchanged, and equal indexes swap an element
    // with itself.
    for (const auto& [a, b, expected] : {Row{0, 5, {1, 2, 3}}, Row{0, 2, {3, 2, 1}}, Row{1, 1, {1, 2, 3}}}) {
        std::vector<int> values{1, 2, 3};
        EXPECT_EQ(IListExt::Replace(values, a, b), expected);
    }
    std::vector<int> values{1, 2, 3};
    // A negative first index throws, in contrast to the index past the end above.
    EXPECT_THROW(IListExt::Replace(values, -1, 0), std::out_of_range);
}

TEST(IListExtQuery, IndexHelpers) {
    const std::vector<int> values{4, 5, 6};
    EXPECT_FALSE(IListExt::IsDefinedAt(values, 3));
    EXPECT_TRUE(IListExt::IsDefinedAt(values, 2));
    EXPECT_FALSE(IListExt::IsDefinedAt(std::vector<int>{}, 0));
    // Without a given fallback, an index outside the list yields the value-initialised element, 0
    // for int.
    EXPECT_EQ(IListExt::ElementAtOrDefault(values, -1), 0);
    EXPECT_EQ(IListExt::ElementAtOrDefault(values, 3, 42), 42);
    EXPECT_EQ(IListExt::ElementAtOrDefault(values, 1, 42), 5);
}

TEST(IListExtQuery, DequeueTakesTheFrontElement) {
    Words ab{"a", "b"};
    EXPECT_EQ(IListExt::Dequeue(ab), "a");
    // The front element is removed from the list as well as returned.
    EXPECT_EQ(ab, Words{"b"});
    Words empty;
    EXPECT_THROW(IListExt::Dequeue(empty), std::out_of_range);
}

TEST(IListExtQuery, ContainsUsesTheElementsEquality) {
    auto shared = std::make_shared<int>(1);
    const std::vector<std::shared_ptr<int>> pointers{shared};
    EXPECT_TRUE(IListExt::Contains(pointers, shared));
    // Shared pointers compare by address, so another pointer to an equal int is not contained.
    EXPECT_FALSE(IListExt::Contains(pointers, std::make_shared<int>(1)));
}

} // namespace

namespace {

TEST(IListExtQuery, EmptyCallbackFailsOnlyWhenCalled) {
    // This std::function has no target. On an empty list it is never called, so All and FindIndex
    // return their usual empty results.
    const std::function<bool(int)> none;
    const std::vector<int> empty, one{1};
    EXPECT_TRUE(Vantor::IListExt::All(empty, none));
    EXPECT_EQ(Vantor::IListExt::FindIndex(empty, none), -1);
    // With one element the callback is needed, and the failure surfaces as the engine's error
    // rather than std::bad_function_call.
    EXPECT_THROW(Vantor::IListExt::All(one, none), Engine::NullReferenceError);
    EXPECT_THROW(Vantor::IListExt::FindLast(one, none), Engine::NullReferenceError);
    // The same rule holds for key functions: Max of an empty list is 0 without a call, while Sum
    // over one element throws.
    const std::function<std::uint32_t(int)> noKey;
    EXPECT_EQ(Vantor::IListExt::Max(empty, noKey), 0u);
    EXPECT_THROW(Vantor::IListExt::Sum(one, noKey), Engine::NullReferenceError);
}

} // namespace
