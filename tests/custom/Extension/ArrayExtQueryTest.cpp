/*
 * Checks the array and list helpers that clear, search, sort, reverse and walk std::array,
 * std::vector and std::span. Changing helpers work in place and give back the container, so
 * several tests call them in sequence and each expected value builds on the call before. Index
 * searches answer -1 for no match, while a start or count that does not fit throws
 * std::out_of_range. The last test feeds contradictory orderings to the sorts and checks that no
 * element is lost.
 */
#include "Scripts/Custom/Extension/ArrayExtQuery.hpp"
#include "Scripts/Custom/Extension/IReadOnlyListExt.hpp"
#include "engine/core/Errors.hpp"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Vantor;

TEST(ArrayExtQuery, ClearFromAnIndex) {
    struct Row {
        int index;
        std::array<int, 5> expected;
    };
    // An index equal to the length is accepted and clears nothing, as the row with 5 shows. An
    // index of 6 throws further down.
    for (const auto& [index, expected] : {Row{2, {1, 2, 0, 0, 0}}, Row{0, {0, 0, 0, 0, 0}}, Row{5, {1, 2, 3, 4, 5}}}) {
        std::array<int, 5> values{1, 2, 3, 4, 5};
        EXPECT_EQ(ArrayExt::Clear(values, index), expected) << index;
    }
    std::array<int, 5> values{1, 2, 3, 4, 5};
    // Start 1 and count 2 clear positions 1 and 2 and leave the rest.
    EXPECT_EQ(ArrayExt::Clear(values, 1, 2), (std::array<int, 5>{1, 0, 0, 4, 5}));
    EXPECT_THROW(ArrayExt::Clear(values, 6), std::out_of_range);
    // The start is valid, but 4 + 2 = 6 runs past the length of 5.
    EXPECT_THROW(ArrayExt::Clear(values, 4, 2), std::out_of_range);
    // Clearing resets each element to its empty value, null for a shared pointer; the vector keeps
    // its two elements.
    std::vector<std::shared_ptr<int>> objects{std::make_shared<int>(1), std::make_shared<int>(2)};
    EXPECT_EQ(&ArrayExt::Clear(objects), &objects);
    EXPECT_EQ(objects[0], nullptr);
    EXPECT_EQ(objects[1], nullptr);
}

TEST(ArrayExtQuery, FirstAndLast) {
    std::array<int, 3> values{4, 8, 15};
    EXPECT_EQ(ArrayExt::First(values), 4);
    EXPECT_EQ(ArrayExt::Last(values), 15);
    std::vector<int> empty;
    EXPECT_THROW(ArrayExt::First(empty), std::out_of_range);
    EXPECT_THROW(ArrayExt::Last(empty), std::out_of_range);
}

TEST(ArrayExtQuery, FindIndexWithCallback) {
    std::array<int, 3> values{3, 5, 8};
    std::vector<int> calls;
    auto record = [&](int i) { calls.push_back(i); };
    // With a callback the search hands the index to it and returns the container itself. The first
    // even value is 8, so record receives 2.
    EXPECT_EQ(&ArrayExt::FindIndex(
                  values, [](int v) { return v % 2 == 0; }, record),
              &values);
    // Nothing matches, so the callback is not called and calls keeps its single entry.
    EXPECT_EQ(&ArrayExt::FindIndex(
                  values, [](int v) { return v < 0; }, record),
              &values);
    EXPECT_EQ(calls, std::vector<int>{2});
}

// An empty callback is refused by name before the sort starts, and the array stays as it was.
TEST(ArrayExtQuery, SortsRefuseAnEmptyCallback) {
    std::vector<int> values{3, 1, 2};
    // Each entry reaches a different overload. The error has to be ArgumentNullError, not the
    // std::bad_function_call that invoking an empty std::function raises.
    const std::vector<std::function<void()>> sorts{
        [&] { ArrayExt::Sort(values, std::function<int(const int&, const int&)>{}); },
        [&] { ArrayExt::Sort(values, std::function<int(const int&)>{}); },
        [&] { ArrayExt::SortDescending(values, std::function<int(const int&)>{}); },
        [&] { ArrayExt::Sort(values, std::function<int(const int&)>{}, [](const int& v) { return v; }); },
    };
    for (const auto& sort : sorts)
        EXPECT_THROW(sort(), Engine::ArgumentNullError);
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
}

// A start index on a list that may change picks the ranged search, not the form with a callback.
TEST(ArrayExtQuery, RangedSearchesOnChangeableLists) {
    std::vector<int> values{1, 2, 1, 2};
    const auto two = [](int v) { return v == 2; };
    EXPECT_EQ(ArrayExt::FindIndex(values, 2, two), 3);
    // Start 1 and count 2 look at positions 1 and 2, and the match is the first of them.
    EXPECT_EQ(ArrayExt::FindIndex(values, 1, 2, two), 1);
    // The search runs downward from 2: position 2 holds 1, position 1 holds 2.
    EXPECT_EQ(ArrayExt::FindLastIndex(values, 2, two), 1);
}

TEST(ArrayExtQuery, RangedSearches) {
    const std::vector<int> v{1, 2, 1, 2, 1};
    struct Row {
        const char* what;
        int result, expected;
    };
    // The numbers after the value are start and count. Backward searches count downward from the
    // start: from 3 with count 1 only position 3 is seen, which holds 2, so looking for 1 gives
    // -1; with count 2 position 2 is reached as well and matches.
    const Row rows[] = {
        {"IndexOf", ArrayExt::IndexOf(v, 2), 1},
        {"IndexOf from 2", ArrayExt::IndexOf(v, 2, 2), 3},
        {"IndexOf from 4", ArrayExt::IndexOf(v, 2, 4), -1},
        {"IndexOf 0..1", ArrayExt::IndexOf(v, 1, 1, 1), -1},
        {"IndexOf from end", ArrayExt::IndexOf(v, 1, 5), -1},
        {"LastIndexOf", ArrayExt::LastIndexOf(v, 2), 3},
        {"LastIndexOf from 2", ArrayExt::LastIndexOf(v, 2, 2), 1},
        {"LastIndexOf 3 down 1", ArrayExt::LastIndexOf(v, 1, 3, 1), -1},
        {"LastIndexOf 3 down 2", ArrayExt::LastIndexOf(v, 1, 3, 2), 2},
        {"FindIndex", ArrayExt::FindIndex(v, [](int x) { return x == 2; }), 1},
        {"FindIndex from 2 count 2", ArrayExt::FindIndex(v, 2, 2, [](int x) { return x == 2; }), 3},
        {"FindLastIndex", ArrayExt::FindLastIndex(v, [](int x) { return x == 1; }), 4},
        {"FindLastIndex from 3", ArrayExt::FindLastIndex(v, 3, [](int x) { return x == 1; }), 2},
        {"LastIndexOf missing", ArrayExt::LastIndexOf(v, 9), -1},
        {"LastIndexOf empty", ArrayExt::LastIndexOf(std::vector<int>{}, 9), -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.result, row.expected) << row.what;
    // A forward search may start at the length, 5, where it finds nothing; 6 is refused.
    EXPECT_THROW(ArrayExt::IndexOf(v, 1, 6), std::out_of_range);
    EXPECT_THROW(ArrayExt::IndexOf(v, 1, 3, 3), std::out_of_range);
    // A backward search has to start on an element, so the length itself is refused here. An empty
    // list searched without a start still gives -1.
    EXPECT_THROW(ArrayExt::LastIndexOf(v, 1, 5), std::out_of_range);
    // Going down from 1 there are just two elements, positions 1 and 0, so a count of 3 does not
    // fit.
    EXPECT_THROW(ArrayExt::LastIndexOf(v, 1, 1, 3), std::out_of_range);
}

TEST(ArrayExtQuery, TestsAndFinds) {
    const std::vector<int> empty;
    auto positive = [](int x) { return x > 0; };
    // With no elements nothing can fail the test, so TrueForAll is true, and nothing can pass it,
    // so Exists is false.
    EXPECT_TRUE(ArrayExt::TrueForAll(empty, positive));
    EXPECT_FALSE(ArrayExt::Exists(empty, positive));
    const std::vector<int> v{-1, 4, -2, 6};
    EXPECT_TRUE(ArrayExt::Exists(v, positive));
    EXPECT_FALSE(ArrayExt::TrueForAll(v, positive));
    EXPECT_EQ(ArrayExt::Find(v, positive), 4);
    EXPECT_EQ(ArrayExt::FindLast(v, positive), 6);
    // No match gives the default value of the element type. For int that is 0, which a caller
    // cannot tell from a 0 that was found.
    EXPECT_EQ(ArrayExt::Find(v, [](int x) { return x > 100; }), 0);
    EXPECT_EQ(ArrayExt::FindAll(v, positive), (std::vector<int>{4, 6}));
}

TEST(ArrayExtQuery, ReadOnlyViewSeesLaterChanges) {
    std::vector<int> v{1, 2};
    // The view refers to the vector's own storage instead of copying it, so v has to outlive it.
    const auto view = ArrayExt::AsReadOnly(v);
    v[1] = 5;
    EXPECT_EQ(view[1], 5);
}

TEST(ArrayExtQuery, ReverseAndSorts) {
    std::array<int, 5> values{1, 2, 3, 4, 5};
    // Start 1 and count 3 turn 2, 3, 4 into 4, 3, 2. The next call reverses that result, not the
    // initial order.
    EXPECT_EQ(ArrayExt::Reverse(values, 1, 3), (std::array<int, 5>{1, 4, 3, 2, 5}));
    EXPECT_EQ(ArrayExt::Reverse(values), (std::array<int, 5>{5, 2, 3, 4, 1}));
    EXPECT_THROW(ArrayExt::Reverse(values, 3, 3), std::out_of_range);
    EXPECT_EQ(ArrayExt::Sort(values), (std::array<int, 5>{1, 2, 3, 4, 5}));
    // A negative answer puts a before b. For a = 5 and b = 4, b - a is -1, so the larger value
    // comes first.
    EXPECT_EQ(ArrayExt::Sort(values, [](int a, int b) { return b - a; }), (std::array<int, 5>{5, 4, 3, 2, 1}));

    using Words = std::vector<std::string>;
    // Taking one parameter makes this a key selector, where a comparison takes two. The keys are
    // 4, 3 and 5.
    auto length = [](const std::string& s) { return s.size(); };
    Words words{"pear", "fig", "apple"};
    EXPECT_EQ(ArrayExt::Sort(words, length), (Words{"fig", "pear", "apple"}));
    EXPECT_EQ(ArrayExt::SortDescending(words, length), (Words{"apple", "pear", "fig"}));

    using Pair = std::pair<int, char>;
    std::vector<Pair> pairs{{2, 'b'}, {1, 'z'}, {2, 'a'}};
    // The second selector decides between equal first keys: both pairs with 2 are ordered by their
    // letter.
    EXPECT_EQ(ArrayExt::Sort(
                  pairs, [](const Pair& p) { return p.first; }, [](const Pair& p) { return p.second; }),
              (std::vector<Pair>{{1, 'z'}, {2, 'a'}, {2, 'b'}}));
}

TEST(ArrayExtQuery, ForEachWithIndex) {
    std::array<int, 2> values{7, 9};
    std::vector<std::pair<int, int>> calls;
    ArrayExt::ForEach(values, [&](int v, int i) { calls.emplace_back(v, i); });
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{7, 0}, {9, 1}}));
}

TEST(IReadOnlyListExt, SearchesAndWalks) {
    const std::vector<std::string> backing{"a", "b", "a"};
    const std::span<const std::string> list(backing);
    EXPECT_EQ(IReadOnlyListExt::IndexOf(list, "a"), 0);
    EXPECT_EQ(IReadOnlyListExt::LastIndexOf(list, "a"), 2);
    EXPECT_EQ(IReadOnlyListExt::IndexOf(list, "q"), -1);
    EXPECT_EQ(IReadOnlyListExt::LastIndexOf(list, "q"), -1);
    auto isB = [](const std::string& s) { return s == "b"; };
    EXPECT_TRUE(IReadOnlyListExt::Exists(list, isB));
    EXPECT_EQ(IReadOnlyListExt::FindIndex(list, isB), 1);
    EXPECT_EQ(IReadOnlyListExt::FindLastIndex(list, [](const std::string& s) { return s == "a"; }), 2);
    EXPECT_EQ(IReadOnlyListExt::Find(list, isB), "b");
    EXPECT_EQ(IReadOnlyListExt::FindLast(list, [](const std::string& s) { return s == "z"; }), "");
    EXPECT_EQ(IReadOnlyListExt::FindAll(list, [](const std::string& s) { return s == "a"; }).size(), 2u);
    std::string reversed;
    std::vector<int> indexes;
    // The list reads the same in both directions, so the text alone cannot prove the order. The
    // indexes do: they are positions in the list, counted down from 2.
    IReadOnlyListExt::ForEachReverse(list, [&](const std::string& s, int i) { reversed += s, indexes.push_back(i); });
    EXPECT_EQ(reversed, "aba");
    EXPECT_EQ(indexes, (std::vector<int>{2, 1, 0}));
    const std::vector<int> empty;
    EXPECT_FALSE(IReadOnlyListExt::Exists(empty, [](int) { return true; }));
    EXPECT_TRUE(IReadOnlyListExt::FindAll(empty, [](int) { return true; }).empty());
}

} // namespace

namespace {

// A comparison that contradicts itself must not make a sort leave the array.
TEST(ArrayExtQuery, InconsistentOrderingsStayInsideTheArray) {
    // 2000 and 7919 share no factor, so the formula yields every value from 0 to 1999 exactly
    // once. A lost or doubled element would therefore show in the comparison.
    std::vector<int> values(2000);
    for (int i = 0; i < 2000; ++i)
        values[i] = (i * 7919) % 2000;
    std::vector<int> sorted = values;
    // Answering -1 for every pair claims both a before b and b before a. std::sort requires a
    // strict weak ordering, and with such a comparison its behaviour is undefined, including
    // access outside the range.
    Vantor::ArrayExt::Sort(sorted, [](int, int) { return -1; });
    // The resulting order means nothing, so both vectors are sorted consistently before their
    // contents are compared.
    std::ranges::sort(sorted);
    std::vector<int> expected = values;
    std::ranges::sort(expected);
    EXPECT_EQ(sorted, expected);
    std::vector<float> withNaN(1000, 1.f);
    // NaN compares false with every number, itself included, which breaks the ordering in the same
    // way. Positions 0, 3, up to 999 are set, which makes 333 + 1 = 334.
    for (std::size_t i = 0; i < withNaN.size(); i += 3)
        withNaN[i] = std::nanf("");
    Vantor::ArrayExt::Sort(withNaN, [](float f) { return f; });
    EXPECT_EQ(std::ranges::count_if(withNaN, [](float f) { return std::isnan(f); }), 334);
}

} // namespace
