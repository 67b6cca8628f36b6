/*
 * Checks the dictionary helpers against small ordered and unordered maps built inside each test.
 * Removal, clearing and value edits work on the caller's map in place, so a test calls the helper
 * and then compares the whole map with a literal. The lookups and the conversion to a Hashtable
 * are checked for leaving out nothing and adding nothing.
 */
#include "Scripts/Custom/Extension/DictionaryExt.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace Vantor;
using Map = std::map<std::string, int>;

TEST(DictionaryExt, ClearIfNotNull) {
    Map map{{"a", 1}};
    EXPECT_EQ(DictionaryExt::ClearIfNotNull(&map), &map);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(DictionaryExt::ClearIfNotNull(static_cast<Map*>(nullptr)), nullptr);
}

TEST(DictionaryExt, ForEachPassesEntriesInMapOrderWithIndex) {
    Map map{{"c", 3}, {"a", 1}, {"b", 2}};
    std::string keys;
    std::vector<int> indexes;
    DictionaryExt::ForEach(map, [&](const std::string& k, int) { keys += k; });
    // Value and index are folded into one number, v * 10 + i, so 21 means value 2 arrived at index
    // 1.
    DictionaryExt::ForEach(map, [&](const std::string&, int v, int i) { indexes.push_back(v * 10 + i); });
    EXPECT_EQ(keys, "abc");
    EXPECT_EQ(indexes, (std::vector<int>{10, 21, 32}));
}

TEST(DictionaryExt, GetOrDefaultDoesNotAdd) {
    std::unordered_map<std::string, int> map{{"a", 1}};
    EXPECT_EQ(DictionaryExt::GetOrDefault(map, "a", 9), 1);
    EXPECT_EQ(DictionaryExt::GetOrDefault(map, "z", 9), 9);
    EXPECT_EQ(DictionaryExt::GetOrDefault(map, "z"), 0);
    EXPECT_EQ(map.size(), 1u);
}

TEST(DictionaryExt, RemovalByKeysAndByValues) {
    Map map{{"a", 1}, {"b", 2}, {"c", 1}, {"d", 4}};
    // Both "a" and "c" hold 1, so a single listed value has to remove two entries.
    DictionaryExt::RemoveByValue(map, std::array{1});
    EXPECT_EQ(map, (Map{{"b", 2}, {"d", 4}}));
    // The second "b" is already gone and "zz" was never there; neither may raise an error or touch
    // "d".
    DictionaryExt::RemoveByKey(map, std::vector<std::string>{"b", "b", "zz"});
    EXPECT_EQ(map, (Map{{"d", 4}}));
}

TEST(DictionaryExt, ToHashtableKeepsEveryEntry) {
    const Map map{{"a", 1}, {"b", 2}};
    const Hashtable table = DictionaryExt::ToHashtable(map);
    EXPECT_EQ(table.Count(), 2);
    ASSERT_NE(table.Find(std::string("b")), nullptr);
    // any_cast needs the exact stored type, so this also shows that the value went in as an int.
    EXPECT_EQ(std::any_cast<int>(*table.Find(std::string("b"))), 2);
    EXPECT_EQ(table.Find(std::string("z")), nullptr);
    // A key of another type is reported as absent rather than as an error.
    EXPECT_EQ(table.Find(1), nullptr);
}

TEST(DictionaryExt, ForEachRefusesACallbackThatAddsOrRemoves) {
    // Each row changes the number of entries during the walk, including a removal of an entry not
    // yet reached, and each must end in the same error.
    const std::vector<std::pair<const char*, std::function<void(Map&, const std::string&)>>> changes{
        {"adds", [](Map& m, const std::string& k) { m[k + "+"] = 0; }},
        {"removes the visited entry", [](Map& m, const std::string& k) { m.erase(k); }},
        {"removes a later entry", [](Map& m, const std::string&) { m.erase("c"); }},
        {"clears", [](Map& m, const std::string&) { m.clear(); }},
    };
    for (const auto& [name, change] : changes) {
        // The map is rebuilt per row because the callback may already have altered it before the
        // error is thrown.
        Map map{{"a", 1}, {"b", 2}, {"c", 3}};
        EXPECT_THROW(DictionaryExt::ForEach(map, [&](const std::string& k, int) { change(map, k); }),
                     Engine::InvalidOperationError)
            << name;
    }
    Map map{{"a", 1}, {"b", 2}};
    // Taking the value as int& reaches the stored element, so writes land in the map while its set
    // of keys stays as it was.
    DictionaryExt::ForEach(map, [](const std::string&, int& v) { v *= 10; });
    EXPECT_EQ(map, (Map{{"a", 10}, {"b", 20}})) << "changing the values is no change of the map";
}

} // namespace
