/*
 * These tests run the ListExt helpers on small vectors and compare the whole resulting list, so a
 * lost, extra or misplaced element shows up. Many calls reuse one list, which means a later
 * expectation depends on the calls before it. The rest covers bad counts, a list passed as its own
 * source, elements that are ranges themselves, and a comparison that contradicts itself.
 */
#include "Scripts/Custom/Extension/ListExt.hpp"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Vantor;
using Chars = std::vector<char>;

TEST(ListExt, AppendingAndReplacing) {
    Chars list{'a'};
    const std::array<char, 2> array{'b', 'c'};
    EXPECT_EQ(&ListExt::Add(list, std::string("de")), &list);
    ListExt::AddRange(list, array);
    // The inner lists are flattened in order and the empty one adds nothing, so x, y and z follow
    // b and c.
    ListExt::AddRange(list, std::vector<Chars>{{'x'}, {}, {'y', 'z'}});
    EXPECT_EQ(list, (Chars{'a', 'd', 'e', 'b', 'c', 'x', 'y', 'z'}));
    ListExt::Set(list, array);
    EXPECT_EQ(list, (Chars{'b', 'c'}));
    ListExt::InsertFirst(list, 'q');
    EXPECT_EQ(list, (Chars{'q', 'b', 'c'}));
}

// The two numbers act as a half-open range that only sets how many copies are appended: 2 to 5
// gives three, although the list holds one element. An empty range (5 to 5) or a reversed one (6
// to 5) appends nothing.
TEST(ListExt, FillAppendsWhateverTheCount) {
    Chars one{'a'};
    EXPECT_EQ(ListExt::Fill(one, 2, 5, 'x'), (Chars{'a', 'x', 'x', 'x'}));
    EXPECT_EQ(ListExt::Fill(one, 5, 5, 'y'), (Chars{'a', 'x', 'x', 'x'}));
    EXPECT_EQ(ListExt::Fill(one, 6, 5, 'y'), (Chars{'a', 'x', 'x', 'x'}));
}

TEST(ListExt, TrimmingTable) {
    struct Row {
        Chars start;
        int count;
        Chars expected;
    };
    // The count is a one-based position from which everything is dropped: 3 keeps the first two of
    // five, and 1 empties the list. A position past the end changes nothing.
    for (const auto& [start, count, expected] : {Row{{'a', 'b', 'c', 'd', 'e'}, 3, {'a', 'b'}}, Row{{'a'}, 3, {'a'}},
                                                 Row{{'a', 'b'}, 1, {}}, Row{{}, 1, {}}}) {
        Chars list = start;
        EXPECT_EQ(ListExt::RemoveSince(list, count), expected);
    }
    // SetSize only shortens: asking for 5 on three elements leaves three and pads nothing.
    for (const auto& [start, size, expected] :
         {Row{{'a', 'b', 'c'}, 2, {'a', 'b'}}, Row{{'a', 'b', 'c'}, 5, {'a', 'b', 'c'}}, Row{{'a'}, 0, {}}}) {
        Chars list = start;
        EXPECT_EQ(ListExt::SetSize(list, size), expected);
    }
}

TEST(ListExt, BadCountsFailWithoutLosingElements) {
    Chars list{'a', 'b'};
    // Position 0 lies before the first element, so it is rejected; the last check shows that
    // neither failed call changed the list.
    EXPECT_THROW(ListExt::RemoveSince(list, 0), std::out_of_range);
    EXPECT_THROW(ListExt::SetSize(list, -1), std::out_of_range);
    EXPECT_EQ(list, (Chars{'a', 'b'}));
}

TEST(ListExt, RemoveTakesOnlyTheFirstMatch) {
    Chars list{'a', 'b', 'b'};
    EXPECT_EQ(ListExt::Remove(list, [](char c) { return c == 'b'; }), (Chars{'a', 'b'}));
    EXPECT_EQ(ListExt::Remove(list, [](char c) { return c == 'z'; }), (Chars{'a', 'b'}));
}

TEST(ListExt, KeySorts) {
    using Entry = std::pair<int, char>;
    const std::vector<Entry> start{{1, 'b'}, {2, 'a'}, {2, 'c'}, {1, 'a'}};
    auto score = [](const Entry& e) { return e.first; };
    auto name = [](const Entry& e) { return e.second; };
    std::vector<Entry> list = start;
    // Only the first key runs downwards. Entries with equal scores are still ordered by ascending
    // name, so (2, a) comes before (2, c).
    EXPECT_EQ(ListExt::SortDescending(list, score, name), (std::vector<Entry>{{2, 'a'}, {2, 'c'}, {1, 'a'}, {1, 'b'}}));
    list = start;
    EXPECT_EQ(ListExt::Sort(list, score, name), (std::vector<Entry>{{1, 'a'}, {1, 'b'}, {2, 'a'}, {2, 'c'}}));
    list = start;
    // With the keys swapped, the score only breaks ties between equal names: (1, a), then (2, a).
    EXPECT_EQ(ListExt::Sort(list, name, score), (std::vector<Entry>{{1, 'a'}, {2, 'a'}, {1, 'b'}, {2, 'c'}}));
    std::vector<int> numbers{3, 1, 2};
    EXPECT_EQ(ListExt::Sort(numbers, [](int v) { return v; }), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ListExt::SortDescending(numbers, [](int v) { return v; }), (std::vector<int>{3, 2, 1}));
    // This form takes a two-argument comparison whose negative result puts x first. Even numbers
    // give 0 and odd ones 1, so 2 leads and an odd number ends the list.
    EXPECT_EQ(ListExt::Sort(numbers, [](int x, int y) { return (x % 2) - (y % 2); }).back() % 2, 1);
}

// The list itself, or one of its elements, as the argument: the list grows while they are read.
TEST(ListExt, TheListItselfAsItsOwnSource) {
    using Strings = std::vector<std::string>;
    const Strings start{"alpha-long-enough-to-allocate", "b"};
    Strings filled = start;
    // The fill value is a reference into the list, and growing from 2 to 22 elements can move the
    // storage it points to. Every copy must still hold the original text.
    ListExt::Fill(filled, 0, 20, filled[0]);
    EXPECT_EQ(filled.size(), 22u);
    EXPECT_EQ(filled.back(), start[0]);
    Strings doubled = start;
    ListExt::Add(doubled, doubled);
    EXPECT_EQ(doubled, (Strings{start[0], "b", start[0], "b"}));
    Strings set = start;
    ListExt::Set(set, set);
    EXPECT_EQ(set, start);
}

// Elements that are ranges themselves (strings, lists) go in whole; a list of lists is flattened only into a list
// of their elements.
TEST(ListExt, AddRangeOfElementsThatAreRanges) {
    std::vector<std::string> words{"a"};
    ListExt::AddRange(words, std::vector<std::string>{"bc", "d"});
    EXPECT_EQ(words, (std::vector<std::string>{"a", "bc", "d"}));
    std::vector<std::vector<int>> nested{{1}};
    ListExt::AddRange(nested, std::vector<std::vector<int>>{{2, 3}, {}});
    EXPECT_EQ(nested, (std::vector<std::vector<int>>{{1}, {2, 3}, {}}));
    std::vector<int> flat{1};
    ListExt::AddRange(flat, std::vector<std::vector<int>>{{2, 3}, {4}});
    EXPECT_EQ(flat, (std::vector<int>{1, 2, 3, 4}));
}

} // namespace

namespace {

// A comparison that always answers "less" is no valid ordering, and std::sort has undefined
// behaviour with one. The order afterwards is left open; the size and the sum 0 + ... + 1999 =
// 1999 * 1000 show that the elements survived.
TEST(ListExt, InconsistentComparisonStaysInsideTheList) {
    std::vector<int> values(2000);
    for (int i = 0; i < 2000; ++i)
        values[i] = 1999 - i;
    Vantor::ListExt::Sort(values, [](int, int) { return -1; });
    EXPECT_EQ(values.size(), 2000u);
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), 1999 * 1000);
}

} // namespace
