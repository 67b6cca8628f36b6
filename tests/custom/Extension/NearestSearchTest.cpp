/*
 * Nearest-value searches from IListExt and IEnumerableExt are checked here, mostly through one
 * table. Each table row holds a plain int call and a call with a key function, and both must give
 * the same text, be it a number or an error message. The table also records where the two classes
 * differ on ties with a limit, empty input and missing matches. The later tests cover what the
 * table cannot: keys that differ from their elements, which of several equal elements is returned,
 * and how often a sequence is walked.
 */
#include "Scripts/Custom/Extension/IEnumerableExt.hpp"
#include "Scripts/Custom/Extension/IEnumerableExtNearest.hpp"
#include "Scripts/Custom/Extension/IListExtNearest.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Vantor;
using Ints = std::vector<int>;

// The int result, or the failure message.
template <class F>
std::string Outcome(F&& call) {
    // Only InvalidOperationError becomes text. Another exception type escapes and fails the test,
    // so a row cannot pass on the wrong kind of error.
    try {
        return std::to_string(call());
    } catch (const Engine::InvalidOperationError& e) {
        return e.what();
    }
}

// The two messages are kept apart because the classes fail differently: for an empty input,
// IListExt::Nearest reports the second and IEnumerableExt::Nearest the first.
const std::string noElements = "Sequence contains no elements";
const std::string noMatch = "Sequence contains no matching element";

// One table row. The expected value is text so that the same field can hold a result or a failure
// message.
struct Case {
    const char* member;
    Ints values;
    int target;
    std::string expected;
    std::function<int(const Ints&, int)> intForm;
    std::function<int(const Ints&, int, std::function<int(int)>)> keyForm;
};

// Expands to three arguments: the printed name, a lambda for the int form and one for the key
// form. A macro is needed because an overloaded name cannot be passed as a value, and it keeps the
// printed name in step with the call.
#define FORMS(Cls, Name)                                                                                               \
#Cls "." #Name, [](const Ints& v,                                                                                  \
                       int t) { return Cls::Name(v, t); },                                                             \
                                                        [](const Ints& v, int t,                                       \
                                                           std::function <int(int)> k) { return Cls::Name(v, t, k); }

std::vector<Case> Cases() {
    auto row = [](const char* m, Ints v, int t, std::string e, auto i, auto k) {
        return Case{m, std::move(v), t, std::move(e), i, k};
    };
    std::vector<Case> rows;
    // The member comes last in the parameter list so that the three arguments from FORMS can fill
    // the tail of the call.
    auto add = [&](Ints v, int t, std::string e, const char* m, auto i, auto k) {
        rows.push_back(row(m, std::move(v), t, std::move(e), i, k));
    };
    // 3 and 7 are both 2 away from 5, so the earlier entry wins; the next row swaps them and
    // expects 7.
    add({3, 7}, 5, "3", FORMS(IListExt, Nearest));
    add({7, 3}, 5, "7", FORMS(IListExt, Nearest));
    add({3, 7}, 5, "3", FORMS(IEnumerableExt, Nearest));
    add({7, 3}, 5, "7", FORMS(IEnumerableExt, Nearest));
    add({-10, 0}, -3, "0", FORMS(IListExt, Nearest));
    add({4, 5, 6}, 5, "5", FORMS(IListExt, Nearest));
    // The target 5 is itself in the list. The strict forms skip it, so MoreThan gives 9 and
    // MoreLess finds nothing, while the OrMore and OrLess forms accept it.
    add({5, 9}, 5, "9", FORMS(IListExt, NearestMoreThan));
    add({5, 9}, 5, "5", FORMS(IListExt, NearestOrMore));
    add({5, 9}, 5, "5", FORMS(IListExt, NearestOrLess));
    add({5, 9}, 5, noMatch, FORMS(IListExt, NearestMoreLess));
    add({5, 9}, 5, "0", FORMS(IListExt, NearestMoreLessOrDefault));
    add({5, 9}, 5, "9", FORMS(IEnumerableExt, NearestMoreThan));
    add({5, 9}, 5, "5", FORMS(IEnumerableExt, NearestOrMore));
    add({5, 9}, 5, "5", FORMS(IEnumerableExt, NearestOrLess));
    // Where the strict IListExt form fails, the IEnumerableExt form gives the default 0 without an
    // error.
    add({5, 9}, 5, "0", FORMS(IEnumerableExt, NearestMoreLess));
    // No entry is at or below 5, and the IEnumerableExt form reports this with the "no elements"
    // message although the input holds a 9.
    add({9}, 5, noElements, FORMS(IEnumerableExt, NearestOrLess));
    add({1}, 5, noElements, FORMS(IEnumerableExt, NearestOrMore));
    add({}, 5, noElements, FORMS(IEnumerableExt, Nearest));
    add({}, 5, noMatch, FORMS(IListExt, Nearest));
    add({}, 5, "0", FORMS(IListExt, NearestOrDefault));
    add({}, 5, "0", FORMS(IEnumerableExt, NearestMoreThan));
    // The list is unsorted on purpose: 1 and 4 qualify and 4 is closer, although it comes last.
    add({1, 8, 4}, 5, "4", FORMS(IListExt, NearestOrLessOrDefault));
    add({1, 8, 4}, 5, "8", FORMS(IListExt, NearestOrMoreOrDefault));
    add({1, 8, 4}, 9, "0", FORMS(IListExt, NearestMoreThanOrDefault));
    add({1, 8, 4}, 9, noMatch, FORMS(IListExt, NearestMoreThan));
    add({1, 8, 4}, 1, noMatch, FORMS(IListExt, NearestMoreLess));
    add({1, 8, 4}, 1, "0", FORMS(IListExt, NearestMoreLessOrDefault));
    add({1, 8, 4}, 0, noMatch, FORMS(IListExt, NearestOrLess));
    // Keys a full 32-bit span apart still compare exactly.
    add({INT_MIN, INT_MAX}, INT_MAX - 1, std::to_string(INT_MAX), FORMS(IListExt, Nearest));
    add({INT_MAX, INT_MIN}, INT_MIN + 1, std::to_string(INT_MIN), FORMS(IEnumerableExt, Nearest));
    return rows;
}

TEST(NearestSearch, IntFormsAndTheirIdentityKeyForms) {
    for (const auto& c : Cases()) {
        // Both checks below serve every row, so the trace is what tells a failing row from the
        // others.
        SCOPED_TRACE(std::string(c.member) + " target " + std::to_string(c.target));
        EXPECT_EQ(Outcome([&] { return c.intForm(c.values, c.target); }), c.expected);
        EXPECT_EQ(Outcome([&] { return c.keyForm(c.values, c.target, [](int v) { return v; }); }), c.expected);
    }
}

TEST(NearestSearch, KeyFormWithoutCandidateGivesTheKeyOfTheDefaultElement) {
    const Ints values{1, 2};
    auto plusTen = [](int v) { return v + 10; };
    // No key exceeds 100, so the default element 0 is used and its key, 0 + 10, is returned. The
    // Find form returns the element itself, hence 0.
    EXPECT_EQ(IListExt::NearestMoreThanOrDefault(values, 100, plusTen), 10);
    EXPECT_EQ(IListExt::FindNearestMoreThanOrDefault(values, 100, plusTen), 0);
    // The keys are 11 and 12. The strict form skips 11 and returns the key 12, not the element 2.
    EXPECT_EQ(IListExt::NearestMoreThan(values, 11, plusTen), 12);
}

struct Item {
    int key = 0;
    std::string name;
};

// All three keys are 1 away from 5, so the names reveal which element was picked. Without "first",
// the filtered range starts with "second", which then wins the tie.
TEST(NearestSearch, ElementFormsReturnTheEarliestOfEqualKeys) {
    const std::vector<Item> items{{4, "first"}, {6, "second"}, {4, "third"}};
    auto key = [](const Item& i) { return i.key; };
    EXPECT_EQ(IListExt::FindNearest(items, 5, key).name, "first");
    EXPECT_EQ(IEnumerableExt::FindNearest(items, 5, key).name, "first");
    EXPECT_EQ(IListExt::FindNearestOrMore(items, 5, key).name, "second");
    EXPECT_EQ(IEnumerableExt::FindNearestMoreLess(items, 5, key).name, "first");
    const auto lazy = IEnumerableExt::WhereNot(items, [](const Item& i) { return i.name == "first"; });
    EXPECT_EQ(IEnumerableExt::FindNearest(lazy, 5, key).name, "second");
    EXPECT_EQ(IEnumerableExt::FindNearestOrLess(lazy, 5, key).name, "third");
    EXPECT_EQ(IEnumerableExt::NearestMoreThan(lazy, 4, key), 6);
    // A std::list has no random access, so this call needs a search that works with plain
    // iteration.
    const std::list<Item> sequence(items.begin(), items.end());
    EXPECT_EQ(IEnumerableExt::FindNearestOrLess(sequence, 9, key).name, "second");
}

TEST(NearestSearch, EmptySequenceGivesTheDefaultElementForCopyingMembers) {
    const std::vector<std::shared_ptr<int>> empty;
    // The key function dereferences its argument, so these searches must return the null default
    // element without asking for its key.
    auto key = [](const std::shared_ptr<int>& p) { return *p; };
    EXPECT_EQ(IEnumerableExt::FindNearestMoreThan(empty, 1, key), nullptr);
    EXPECT_EQ(IListExt::FindNearestOrDefault(empty, 1, key), nullptr);
    EXPECT_THROW(IListExt::FindNearest(empty, 1, key), Engine::InvalidOperationError);
}

// A sequence that counts how often it is walked.
class CountingSequence {
public:
    explicit CountingSequence(Ints values) : _values(std::move(values)) {}
    // The comma expression counts the walk before handing out the iterator, so each call of
    // begin() counts as one.
    auto begin() const { return ++*_walks, _values.begin(); }
    auto end() const { return _values.end(); }
    int walks() const { return *_walks; }

private:
    Ints _values;
    // The counter sits behind a shared pointer so that the const begin() can raise it and copies
    // of the sequence add to the same count.
    std::shared_ptr<int> _walks = std::make_shared<int>(0);
};

TEST(NearestSearch, WalksOfTheReceiver) {
    struct Row {
        const char* member;
        std::function<int(const CountingSequence&)> call;
        int walks;
    };
    const Row rows[] = {
        {"Nearest", [](const CountingSequence& s) { return IEnumerableExt::Nearest(s, 5); }, 2},
        {"NearestOrMore", [](const CountingSequence& s) { return IEnumerableExt::NearestOrMore(s, 5); }, 2},
        {"NearestMoreThan", [](const CountingSequence& s) { return IEnumerableExt::NearestMoreThan(s, 5); }, 1},
    };
    for (const auto& row : rows) {
        // Each row gets a fresh sequence, so its count starts at zero. 6 is the right answer for
        // all three members, which leaves the number of walks as the difference.
        const CountingSequence sequence({3, 6, 9});
        EXPECT_EQ(row.call(sequence), 6) << row.member;
        EXPECT_EQ(sequence.walks(), row.walks) << row.member;
    }
}

} // namespace
