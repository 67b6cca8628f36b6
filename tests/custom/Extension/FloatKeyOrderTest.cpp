/*
 * Checks that sorting and extreme searches stay well defined when floating-point keys include NaN.
 * Items carry a one-letter name beside their key, so a resulting order can be compared as a short
 * string even where the keys themselves cannot be compared with ==.
 */
#include "Scripts/Custom/Extension/ArrayExtQuery.hpp"
#include "Scripts/Custom/Extension/IEnumerableExt.hpp"
#include "Scripts/Custom/Extension/ListExt.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Vantor;

// Each < comparison with NaN is false, so sorting by plain < would break the strict weak ordering
// that std::sort requires.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Item {
    std::string name;
    double key;
};

template <class R>
std::string Names(const R& items) {
    std::string names;
    for (const Item& item : items)
        names += item.name;
    return names;
}

// Floating keys sort and search in a total order: NaN equals NaN and lies below every number.
TEST(FloatKeyOrder, SortsPutNaNFirst) {
    // Two NaN items, "n" before "m", make the handling of ties visible.
    const std::vector<Item> start{{"1", 1}, {"3", 3}, {"n", NaN}, {"2", 2}, {"4", 4}, {"5", 5}, {"m", NaN}};
    const auto key = [](const Item& i) { return i.key; };
    // Equal keys keep their source order in both directions: descending gives "54321nm", not the
    // mirrored "54321mn". The last row adds a second key that is constantly 0, which must not
    // disturb that order.
    const std::vector<std::pair<const char*, std::function<void(std::vector<Item>&)>>> sorts{
        {"nm12345", [&](auto& v) { ListExt::Sort(v, key); }},
        {"54321nm", [&](auto& v) { ListExt::SortDescending(v, key); }},
        {"nm12345", [&](auto& v) { ArrayExt::Sort(v, key); }},
        {"54321nm", [&](auto& v) { ArrayExt::SortDescending(v, key); }},
        {"nm12345", [&](auto& v) { ListExt::Sort(v, key, [](const Item&) { return 0; }); }},
    };
    for (const auto& [expected, sort] : sorts) {
        // Each sort works in place, so each row gets its own copy of the unsorted items.
        std::vector<Item> items = start;
        sort(items);
        EXPECT_EQ(Names(items), expected);
    }
    std::vector<double> plain{1, 3, NaN, 2, -INFINITY};
    ArrayExt::Sort(plain);
    // NaN is unequal even to itself, so it is tested with isnan and the vector comparison starts
    // at the second element.
    EXPECT_TRUE(std::isnan(plain[0]));
    EXPECT_EQ(std::vector<double>(plain.begin() + 1, plain.end()), (std::vector<double>{-INFINITY, 1, 2, 3}));
}

TEST(FloatKeyOrder, ExtremesAreElementsOfTheSequence) {
    const std::vector<Item> items{{"n", NaN}, {"1", 1}, {"0", 0}, {"m", NaN}};
    const auto key = [](const Item& i) { return i.key; };
    // NaN lies below the numbers, so it can win the minimum but not the maximum while a number is
    // present.
    EXPECT_EQ(IEnumerableExt::MaxBy(items, key).name, "1");
    EXPECT_EQ(IEnumerableExt::MinBy(items, key).name, "n");
    // Both NaN items tie for the minimum because NaN keys count as equal to each other.
    EXPECT_EQ(Names(IEnumerableExt::MinElementsBy(items, key)), "nm");
    EXPECT_EQ(Names(IEnumerableExt::MaxElementsBy(items, key)), "1");
}

} // namespace
