/*
 * Checks the sequence helpers, many of which return lazy sequences that do their work when walked
 * rather than when called. ToVector performs that walk, so a test can change the source between
 * the call and the walk, or walk a result twice, and compare plain vectors. Argument errors and
 * the extreme value behind the ElementsBy helpers belong to the call itself. Random choice is
 * tested with weights that leave one possible outcome, plus a bounded search for both outcomes of
 * an even draw.
 */
#include "Scripts/Custom/Extension/IEnumerableExt.hpp"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Vantor;
using Ints = std::vector<int>;

// Walks the range from start to end and copies its elements out, which is the moment a lazy result
// runs its callbacks.
template <class R>
auto ToVector(const R& range) {
    std::vector<IEnumerableExt::ElementOf<R>> out;
    for (const auto& e : range)
        out.push_back(e);
    return out;
}

// Both ends are included, so Range(0, 9) has 9 - 0 + 1 = 10 elements. The upper end must not lie
// more than one below the lower, or the size would turn negative before the cast.
Ints Range(int from, int to) {
    Ints v(static_cast<std::size_t>(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

TEST(IEnumerableExt, EmptinessTests) {
    const Ints empty, one{1};
    EXPECT_TRUE(IEnumerableExt::IsNullOrEmpty(static_cast<const Ints*>(nullptr)));
    EXPECT_TRUE(IEnumerableExt::IsNullOrEmpty(&empty));
    EXPECT_FALSE(IEnumerableExt::IsNullOrEmpty(&one));
    EXPECT_FALSE(IEnumerableExt::IsNotNullOrEmpty(&empty));
    EXPECT_TRUE(IEnumerableExt::IsNotNullOrEmpty(&one));
    EXPECT_TRUE(IEnumerableExt::IsEmpty(empty));
    EXPECT_FALSE(IEnumerableExt::IsEmpty(one));
    EXPECT_TRUE(IEnumerableExt::DefaultIfNull(static_cast<const Ints*>(nullptr)).empty());
    // A pointer that is not null yields the very object it points to, not a copy.
    EXPECT_EQ(&IEnumerableExt::DefaultIfNull(&one), &one);
}

TEST(IEnumerableExt, PagerTable) {
    struct Row {
        int page, count;
        Ints expected;
    };
    const Ints digits = Range(0, 9);
    // Pages count from 0 and skip page * count elements: page 1 of 3 starts at 3, page 3 holds
    // just the 9 and page 4 lies past the end. A count of 0 gives an empty page, and an oversized
    // count gives what there is.
    for (const auto& [page, count, expected] :
         {Row{1, 3, {3, 4, 5}}, Row{3, 3, {9}}, Row{4, 3, {}}, Row{0, 0, {}}, Row{2, 0, {}}, Row{0, 20, digits}}) {
        EXPECT_EQ(ToVector(IEnumerableExt::Pager(digits, page, count)), expected) << page << " " << count;
    }
}

TEST(IEnumerableExt, LazyResultsWalkTheSourceWhenWalked) {
    Ints source{1, 2, 3};
    // The result refers to the source and asks for its bounds on each walk. The later push_back
    // calls may move the elements, so iterators taken here would no longer be valid.
    const auto odd = IEnumerableExt::WhereNot(source, [](int v) { return v % 2 == 0; });
    source.push_back(5);
    EXPECT_EQ(ToVector(odd), (Ints{1, 3, 5}));
    source.push_back(7);
    EXPECT_EQ(ToVector(odd), (Ints{1, 3, 5, 7}));
}

TEST(IEnumerableExt, NotNullDropsAbsentElements) {
    auto a = std::make_shared<int>(1);
    const std::vector<std::shared_ptr<int>> pointers{nullptr, a, nullptr};
    EXPECT_EQ(ToVector(IEnumerableExt::NotNull(pointers)), (std::vector<std::shared_ptr<int>>{a}));
    const std::vector<std::optional<int>> optionals{1, std::nullopt, 3};
    EXPECT_EQ(ToVector(IEnumerableExt::NotNull(optionals)).size(), 2u);
    // An int has no absent state, so zeros are ordinary elements and stay.
    EXPECT_EQ(ToVector(IEnumerableExt::NotNull(Ints{0, 0})), (Ints{0, 0}));
    // An optional is absent when it is empty, whatever it would hold.
    int value = 5;
    const std::vector<std::optional<int*>> optionalPointers{std::nullopt, &value, nullptr, std::nullopt};
    // The nullptr sits inside a filled optional and is therefore kept; the two empty optionals go.
    EXPECT_EQ(ToVector(IEnumerableExt::NotNull(optionalPointers)), (std::vector<std::optional<int*>>{&value, nullptr}));
}

// Keys without a hash: ordered keys (a pair) and keys that only compare equal.
TEST(IEnumerableExt, DistinctTakesKeysWithoutAHash) {
    const std::vector<std::pair<int, int>> points{{1, 2}, {1, 3}, {1, 2}, {0, 0}};
    // std::pair has an ordering but no std::hash, so the seen keys cannot be kept in a default
    // hash set.
    EXPECT_EQ(ToVector(IEnumerableExt::Distinct(points, [](const auto& p) { return p; })),
              (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {0, 0}}));
    // Defaulting == gives no ordering and no hash, so equality is all that the helper can use
    // here.
    struct Tag {
        int id;
        bool operator==(const Tag&) const = default;
    };
    const Ints ids{3, 1, 3, 2, 1};
    // The keys are 1, 1, 1, 0, 1, so 3 is the first odd element and 2 the first even one.
    EXPECT_EQ(ToVector(IEnumerableExt::Distinct(ids, [](int i) { return Tag{i % 2}; })), (Ints{3, 2}));
}

TEST(IEnumerableExt, DistinctKeepsTheFirstOfEachKeyOnEveryWalk) {
    const std::vector<std::string> words{"ab", "ac", "b"};
    // The key is the first letter, so "ab" hides "ac". The seen keys must start empty on each
    // walk, or the second one would find nothing new.
    const auto distinct = IEnumerableExt::Distinct(words, [](const std::string& s) { return s[0]; });
    EXPECT_EQ(ToVector(distinct), (std::vector<std::string>{"ab", "b"}));
    EXPECT_EQ(ToVector(distinct), (std::vector<std::string>{"ab", "b"}));
}

TEST(IEnumerableExt, SequenceEqualByKey) {
    // The key is 0 for each element, so a difference in length is the only thing that can make the
    // first comparison fail.
    auto same = [](int v) { return 0 * v; };
    EXPECT_FALSE(IEnumerableExt::SequenceEqual(Ints{1, 2}, Ints{1, 2, 3}, same));
    // The containers may differ in type; the last digits 1, 2 are compared with 1, 2.
    EXPECT_TRUE(IEnumerableExt::SequenceEqual(Ints{1, 12}, std::list<int>{21, 2}, [](int v) { return v % 10; }));
    EXPECT_FALSE(IEnumerableExt::SequenceEqual(Ints{1, 2}, Ints{1, 3}, [](int v) { return v; }));
}

TEST(IEnumerableExt, KeyExtremes) {
    struct Item {
        int key;
        char id;
    };
    const std::vector<Item> items{{3, 'a'}, {7, 'b'}, {7, 'c'}, {3, 'd'}};
    auto key = [](const Item& i) { return i.key; };
    // Of the two items with key 7, the one earlier in the source wins.
    EXPECT_EQ(IEnumerableExt::MaxBy(items, key).id, 'b');
    EXPECT_EQ(IEnumerableExt::MinBy(items, key).id, 'a');
    std::string maxIds, minIds;
    for (const auto& i : IEnumerableExt::MaxElementsBy(items, key))
        maxIds += i.id;
    for (const auto& i : IEnumerableExt::MinElementsBy(items, key))
        minIds += i.id;
    EXPECT_EQ(maxIds, "bc");
    EXPECT_EQ(minIds, "ad");
    const std::vector<Item> empty;
    EXPECT_THROW(IEnumerableExt::MaxBy(empty, key), Engine::InvalidOperationError);
    // The error comes although the result is not walked, because the extreme is already determined
    // at the call.
    EXPECT_THROW(IEnumerableExt::MinElementsBy(empty, key), Engine::InvalidOperationError);
}

TEST(IEnumerableExt, ElementsByFixesTheExtremeAtTheCall) {
    Ints source{1, 5, 5};
    // The largest value, 5, is fixed here, but the elements are gathered on the walk. The later 9
    // is thus ignored, while the later 5 is included.
    const auto largest = IEnumerableExt::MaxElementsBy(source, [](int v) { return v; });
    source.push_back(9);
    source.push_back(5);
    EXPECT_EQ(ToVector(largest), (Ints{5, 5, 5}));
}

TEST(IEnumerableExt, PrependingAndJoining) {
    EXPECT_EQ(ToVector(IEnumerableExt::StartWith(Ints{3, 4}, 1, 2)), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(ToVector(IEnumerableExt::Concat(std::vector<Ints>{{1}, {}, {2, 3}})), (Ints{1, 2, 3}));
    EXPECT_EQ(ToVector(IEnumerableExt::Concat(Ints{1, 2}, 3)), (Ints{1, 2, 3}));
    EXPECT_EQ(ToVector(IEnumerableExt::Concat(Ints{}, 3)), (Ints{3}));
    // The source is a temporary that ends with this statement, so the sequence has to hold it
    // itself for the walks below, and two walks must agree.
    const auto twice = IEnumerableExt::StartWith(Ints{3}, 1);
    EXPECT_EQ(ToVector(twice), ToVector(twice));
}

TEST(IEnumerableExt, ChunksTable) {
    struct Row {
        Ints source;
        int size;
        std::vector<Ints> expected;
    };
    // A remainder forms a shorter last chunk: 7 elements by 3 leave {7}. An exact division adds no
    // empty chunk, and an empty source gives no chunks.
    for (const auto& [source, size, expected] :
         {Row{Range(1, 7), 3, {{1, 2, 3}, {4, 5, 6}, {7}}}, Row{Range(1, 6), 3, {{1, 2, 3}, {4, 5, 6}}}, Row{{}, 3, {}},
          Row{{1, 2}, 5, {{1, 2}}}}) {
        std::vector<Ints> chunks;
        for (const auto& chunk : IEnumerableExt::Chunks(source, size))
            chunks.push_back(ToVector(chunk));
        EXPECT_EQ(chunks, expected) << size;
    }
    // A chunk size of 0 could not make progress; it is refused at the call, before any walk.
    EXPECT_THROW(IEnumerableExt::Chunks(Ints{1}, 0), std::invalid_argument);
}

TEST(IEnumerableExt, ChunksCanBeWalkedLater) {
    const Ints source = Range(1, 5);
    // The chunks are stored and walked after the outer walk has ended, and out of order, so none
    // may depend on the outer walk's position.
    std::vector<Sequence<int>> chunks;
    for (const auto& chunk : IEnumerableExt::Chunks(source, 2))
        chunks.push_back(chunk);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(ToVector(chunks[1]), (Ints{3, 4}));
    EXPECT_EQ(ToVector(chunks[0]), (Ints{1, 2}));
}

TEST(IEnumerableExt, ForEachReturnsTheSameSequence) {
    Ints source{4, 5};
    Ints seen;
    EXPECT_EQ(&IEnumerableExt::ForEach(source, [&](int v, int i) { seen.push_back(v * 10 + i); }), &source);
    EXPECT_EQ(seen, (Ints{40, 51}));
    // An exception from the callback passes through to the caller.
    EXPECT_THROW(IEnumerableExt::ForEach(source, [](int) { throw std::runtime_error("stop"); }), std::runtime_error);
}

TEST(IEnumerableExt, RandomAtWeight) {
    auto weight = [](const std::pair<char, int>& p) { return p.second; };
    using Weighted = std::vector<std::pair<char, int>>;
    // One element has all the weight in each draw, so the outcome is certain despite the
    // randomness; a weight of 0 must not be drawn.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(IEnumerableExt::RandomAtWeight(Weighted{{'a', 5}}, weight).first, 'a');
        EXPECT_EQ(IEnumerableExt::RandomAtWeight(Weighted{{'a', 0}, {'b', 4}}, weight).first, 'b');
    }
    // With no elements, or a total weight of 0, the result is a value-initialised pair whose char
    // is '\0'.
    EXPECT_EQ(IEnumerableExt::RandomAtWeight(Weighted{}, weight).first, '\0');
    EXPECT_EQ(IEnumerableExt::RandomAtWeight(Weighted{{'a', 0}, {'b', 0}}, weight).first, '\0');
    EXPECT_THROW(IEnumerableExt::RandomAtWeight(Weighted{{'a', -3}}, weight), std::out_of_range);
    // 2147483647 + 1 does not fit an int, so the total is refused instead of wrapping to a
    // negative number.
    EXPECT_THROW(IEnumerableExt::RandomAtWeight(Weighted{{'a', 2147483647}, {'b', 1}}, weight), std::overflow_error);
    bool sawA = false, sawB = false;
    // The loop ends once both letters were seen. With equal weights, missing one of them in 200
    // independent draws has a chance of about 2 to the power of -199.
    for (int draw = 0; draw < 200 && !(sawA && sawB); ++draw) {
        const char c = IEnumerableExt::RandomAtWeight(Weighted{{'a', 1}, {'b', 1}}, weight).first;
        sawA |= c == 'a';
        sawB |= c == 'b';
    }
    EXPECT_TRUE(sawA && sawB);
}

TEST(IEnumerableExt, SequencesComposeAsSources) {
    const auto evens = IEnumerableExt::WhereNot(Range(1, 10), [](int v) { return v % 2 != 0; });
    const auto paged = IEnumerableExt::Pager(evens, 1, 2);
    // The even numbers are 2, 4, 6, 8, 10; page 1 of two skips 2 and 4.
    EXPECT_EQ(ToVector(paged), (Ints{6, 8}));
    // Negating the key makes the smallest element the largest, and evens can be walked again after
    // being paged.
    EXPECT_EQ(IEnumerableExt::MaxBy(evens, [](int v) { return -v; }), 2);
}

} // namespace
