/*
 * Checks weighted picks, percent chances, random ranges and shuffles against known draws. Most
 * tests install a scripted source that replaces the engine's random numbers, so each expected pick
 * can be worked out by hand; two use a fixed seed instead and check a property of many draws.
 * Float and integer draws come from separate queues, so a script also shows which kind of draw a
 * call uses and how many it takes.
 */
#include "Scripts/Custom/Converter/ProbabilityCvt.hpp"
#include "Scripts/Custom/Converter/RandomCvt.hpp"
#include "Scripts/Custom/Extension/Coord.hpp"
#include "Scripts/Custom/Utility/ProbabilityUtility.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vantor::Testing {
namespace {

// Hands out exactly the draws a test scripts; one more draw than scripted fails the test loudly.
class ScriptedSource : public Engine::RandomSource {
public:
    ScriptedSource(std::deque<float> floats, std::deque<std::uint32_t> uints)
        : _floats(std::move(floats)), _uints(std::move(uints)) {}
    float NextFloat01() override { return Pop(_floats); }
    std::uint32_t NextUInt() override { return Pop(_uints); }

private:
    template <class T>
    static T Pop(std::deque<T>& queue) {
        // Calling front() on an empty deque is undefined, so running short must throw before the
        // queue is touched.
        if (queue.empty()) throw std::logic_error("unscripted draw");
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    std::deque<float> _floats;
    std::deque<std::uint32_t> _uints;
};

// The 32 random bits that make the engine's int range (0, span) answer `index`.
std::uint32_t BitsFor(int index, int span) {
    // Rounds index * 2^32 / span up to the smallest value that scales back to the index. For 2 of
    // 3 this is 2863311531, and times 3 it just passes 2 * 2^32; rounded down it would fall short
    // and give 1. The index must be below the span, because an equal one yields 2^32, which the
    // cast turns into 0.
    return static_cast<std::uint32_t>(((static_cast<std::uint64_t>(index) << 32) + span - 1) / span);
}

// The returned object owns the source, and each caller keeps it in a local for as long as its
// draws run.
Engine::ScopedRandomSource Script(std::deque<float> floats, std::deque<std::uint32_t> uints = {}) {
    return Engine::ScopedRandomSource(std::make_unique<ScriptedSource>(std::move(floats), std::move(uints)));
}

using IntWeights = std::vector<std::pair<std::string, int>>;
using FloatWeights = std::vector<std::pair<std::string, float>>;

TEST(ProbabilityCvtTest, IntegerWeightsChooseInProportionAndSkipZero) {
    const IntWeights weights{{"A", 1}, {"B", 0}, {"C", 3}};
    std::vector<std::string> picks;
    // The weights total 4, so every possible draw is tried once: 0 falls to A, and 1, 2 and 3 fall
    // to C.
    for (int draw = 0; draw < 4; ++draw) {
        auto scripted = Script({}, {BitsFor(draw, 4)});
        picks.push_back(ProbabilityCvt::GetKey(weights));
    }
    EXPECT_EQ(picks, (std::vector<std::string>{"A", "C", "C", "C"}));
}

TEST(ProbabilityCvtTest, FailedDrawsLogAndAnswerTheZeroKey) {
    Engine::LogCapture log;
    // The errors are expected here, so they are kept off stderr and counted through the capture
    // instead.
    Engine::Log::SetStderrEnabled(false);
    auto scripted = Script({}, {0u, 0u});
    EXPECT_EQ(ProbabilityCvt::GetKey(IntWeights{{"A", 0}, {"B", 0}}), "");
    EXPECT_EQ(ProbabilityCvt::GetKey(std::vector<std::pair<int, int>>{}), 0);
    // Float weights take a float draw, so this case needs a script of its own.
    auto floatDraws = Script({0.f});
    EXPECT_EQ(ProbabilityCvt::GetKey(FloatWeights{}), "");
    Engine::Log::SetStderrEnabled(true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, ProbabilityCvt::DrawFailedMessage), 3);
}

TEST(ProbabilityCvtTest, HugeIntegerWeightsDoNotOverflow) {
    // The sum, 4294967294, does not fit in an int. The scripts below hold only floats, so a total
    // this large must be drawn as a fraction and not as an integer.
    const IntWeights weights{{"A", std::numeric_limits<int>::max()}, {"B", std::numeric_limits<int>::max()}};
    for (auto [draw, expected] : {std::pair{0.25f, "A"}, {0.75f, "B"}, {1.f, "B"}}) {
        auto scripted = Script({draw});
        EXPECT_EQ(ProbabilityCvt::GetKey(weights), expected) << draw;
    }
}

TEST(ProbabilityCvtTest, FloatWeightsIncludeBothEndsOfTheDraw) {
    const FloatWeights weights{{"A", 0.f}, {"B", 1.f}};
    // A draw of exactly 0 picks A despite its zero weight, because the end of each share is
    // included; the smallest step above it already belongs to B. Integer weights differ: there a
    // zero weight is skipped.
    for (auto [draw, expected] : {std::pair{0.f, "A"}, {1e-6f, "B"}, {0.5f, "B"}, {1.f, "B"}}) {
        auto scripted = Script({draw});
        EXPECT_EQ(ProbabilityCvt::GetKey(weights), expected) << draw;
    }
    // The weights total 4, and a draw of 1 lands on that total, which must still fall inside the
    // last share.
    auto scripted = Script({1.f});
    EXPECT_EQ(ProbabilityCvt::GetKey(FloatWeights{{"A", 2.f}, {"B", 0.5f}, {"C", 1.5f}}), "C")
        << "a draw of the total chooses the last entry";
}

TEST(ProbabilityCvtTest, OrderedMapsAreWalkedInTheirOrder) {
    const std::map<char, int> weights{{'x', 2}, {'y', 2}};
    // The map runs by key, so x covers draws 0 and 1, and 2 is the first draw that reaches y.
    auto scripted = Script({}, {BitsFor(2, 4)});
    EXPECT_EQ(ProbabilityCvt::GetKey(weights), 'y');
}

struct ChanceCase {
    const char* label;
    std::deque<float> draws;
    // A function pointer delays the decision until the row's script is installed.
    bool (*decide)();
    bool expected;
};

TEST(ProbabilityCvtTest, PercentChanceEdges) {
    // The draw is scaled to 100 and must be strictly below the chance: 49 < 50 holds, 50 < 50 does
    // not. That rule alone would refuse 100 at the highest draw, yet a full chance must always
    // succeed. Whole-number chances use a float draw too, so 98.9 passes against 99.
    const ChanceCase cases[] = {
        {"float 100, highest draw", {1.f}, [] { return ProbabilityCvt::GetBool(100.f); }, true},
        {"float 0, lowest draw", {0.f}, [] { return ProbabilityCvt::GetBool(0.f); }, false},
        {"float 50, draw 49", {0.49f}, [] { return ProbabilityCvt::GetBool(50.f); }, true},
        {"float 50, draw 50", {0.5f}, [] { return ProbabilityCvt::GetBool(50.f); }, false},
        {"int 100, highest draw", {1.f}, [] { return ProbabilityCvt::GetBool(100); }, true},
        {"int 0, lowest draw", {0.f}, [] { return ProbabilityCvt::GetBool(0); }, false},
        {"int 99, draw 98.9", {0.989f}, [] { return ProbabilityCvt::GetBool(99); }, true},
        {"int 99, draw 99", {0.99f}, [] { return ProbabilityCvt::GetBool(99); }, false},
        {"int 1, draw 0.5", {0.005f}, [] { return ProbabilityCvt::GetBool(1); }, true},
    };
    for (const ChanceCase& c : cases) {
        auto scripted = Script(c.draws);
        EXPECT_EQ(c.decide(), c.expected) << c.label;
    }
}

TEST(ProbabilityUtilityTest, PercentAgainstItsOwnMaximum) {
    const ProbabilityUtility utility(1000);
    EXPECT_EQ(utility.maxPercent(), 1000.f);
    EXPECT_EQ(ProbabilityUtility().maxPercent(), 100.f);
    // Draws scale to this object's maximum of 1000, so 0.499 becomes 499, below 500, while 0.5
    // becomes 500 and fails.
    for (auto [draw, expected] : {std::pair{0.499f, true}, {0.5f, false}}) {
        auto scripted = Script({draw});
        EXPECT_EQ(utility.GetBool(500), expected) << draw;
    }
    // The script is empty, so these certain answers must come without a draw; any draw would
    // throw.
    auto none = Script({});
    EXPECT_TRUE(utility.GetBool(1000.f));
    EXPECT_FALSE(utility.GetBool(-1));
    EXPECT_TRUE(ProbabilityUtility(50.f).GetBool(60.f)) << "at its own maximum or above the answer is certain";
}

TEST(ProbabilityUtilityTest, HalfOfTheMaximumIsAboutEvenOdds) {
    // A fixed seed makes the hit count repeatable, and the reset at the end keeps that state from
    // reaching later tests.
    Engine::Random::InitState(7);
    const ProbabilityUtility utility(1000.f);
    int hits = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i)
        hits += utility.GetBool(500) ? 1 : 0;
    // The standard deviation of this share is about 0.0035, so the margin allows more than five of
    // them.
    EXPECT_NEAR(static_cast<double>(hits) / draws, 0.5, 0.02);
    Engine::Random::Reset();
}

TEST(ProbabilityUtilityTest, WeightedDrawIgnoresTheMaximum) {
    // Draw 1 of 4 lies just past A's single unit and picks B, although the maximum here is only 1.
    auto scripted = Script({}, {BitsFor(1, 4)});
    EXPECT_EQ(ProbabilityUtility(1.f).GetKey(IntWeights{{"A", 1}, {"B", 3}}), "B");
}

TEST(RandomCvtTest, RangesFollowTheEngineRules) {
    // The calls take their draws in order, floats and integers separately. Five calls use whole
    // numbers or bools but only four integers are scripted, because equal bounds such as (3, 3)
    // return without drawing. For GetBool, a draw of 0 means true and the highest draw means
    // false.
    auto scripted = Script({1.f, 0.5f, 0.25f}, {0xFFFFFFFFu, 0xFFFFFFFFu, 0u, 0xFFFFFFFFu});
    EXPECT_EQ(RandomCvt::GetValue(), 1.f);
    EXPECT_EQ(RandomCvt::GetValue(10), 9) << "the maximum is excluded";
    EXPECT_EQ(RandomCvt::GetValue(-5, 5), 4);
    EXPECT_TRUE(RandomCvt::GetBool());
    EXPECT_EQ(RandomCvt::GetValue(3, 3), 3);
    EXPECT_EQ(RandomCvt::GetValue(8.f), 4.f);
    EXPECT_EQ(RandomCvt::GetValue(2.f, 6.f), 3.f);
    EXPECT_FALSE(RandomCvt::GetBool());
}

TEST(RandomCvtTest, PicksElementsPairsAndEnumerationValues) {
    // One draw per pick, each with a span equal to the number of choices: 3, 2, 3 and 3. The map
    // is ordered by key, so index 1 is "two".
    auto scripted = Script({}, {BitsFor(2, 3), BitsFor(1, 2), BitsFor(1, 3), BitsFor(2, 3)});
    const std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(RandomCvt::GetValue(list), "c");
    const std::array<int, 2> array{10, 20};
    EXPECT_EQ(RandomCvt::GetValue(array), 20);
    const std::map<std::string, int> map{{"one", 1}, {"two", 2}, {"zero", 0}};
    EXPECT_EQ(RandomCvt::GetPair(map), (std::pair<const std::string, int>{"two", 2}));
    EXPECT_EQ(RandomCvt::GetValue<Coord::Axis3D>(), Coord::Axis3D::Z);
}

TEST(RandomCvtTest, EmptyCollectionsAreOutOfRange) {
    // Draws are supplied so that an early draw could not throw the script's own error in place of
    // the expected one.
    auto scripted = Script({}, {0u, 0u});
    EXPECT_THROW(RandomCvt::GetValue(std::vector<int>{}), std::out_of_range);
    EXPECT_THROW(RandomCvt::GetPair(std::map<int, int>{}), std::out_of_range);
}

TEST(RandomCvtTest, ShuffleSwapsFromTheEnd) {
    // k = 0 for n = 3 swaps slots 0 and 2; k = 0 for n = 2 swaps slots 0 and 1.
    auto scripted =
        Script({}, {BitsFor(0, 3), BitsFor(0, 2), BitsFor(0, 3), BitsFor(0, 2), BitsFor(2, 3), BitsFor(1, 2)});
    const std::vector<char> source{'a', 'b', 'c'};
    // The letters go from abc to cba after the first swap and to bca after the second.
    EXPECT_EQ(RandomCvt::Shuffle(source), (std::vector<char>{'b', 'c', 'a'}));
    EXPECT_EQ(source, (std::vector<char>{'a', 'b', 'c'})) << "the view form leaves its argument alone";

    std::vector<char> list{'a', 'b', 'c'};
    // A list that can be changed is shuffled in place and returned by reference, which the address
    // check confirms.
    std::vector<char>& shuffled = RandomCvt::Shuffle(list);
    EXPECT_EQ(&shuffled, &list);
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a'}));

    std::array<char, 3> array{'a', 'b', 'c'};
    EXPECT_EQ(&RandomCvt::Shuffle(array), &array);
    EXPECT_EQ(array, (std::array<char, 3>{'a', 'b', 'c'})) << "k equal to n leaves each element in place";
}

TEST(RandomCvtTest, ShuffleOfOneOrNoElementDrawsNothing) {
    // The loop stops before a single remaining element, so n elements take n - 1 draws and one
    // element takes none.
    auto none = Script({});
    std::vector<int> one{7};
    EXPECT_EQ(RandomCvt::Shuffle(one), std::vector<int>{7});
    std::vector<int> empty;
    EXPECT_TRUE(RandomCvt::Shuffle(empty).empty());
    const std::vector<int> view{5};
    EXPECT_EQ(RandomCvt::Shuffle(std::span<const int>(view)), std::vector<int>{5});
}

// A view of a list that may change still asks for the copying form.
TEST(RandomCvtTest, ShuffleOfAViewCopiesWhateverTheViewsConstness) {
    auto scripted = Script({}, {BitsFor(0, 3), BitsFor(0, 2)});
    std::vector<char> list{'a', 'b', 'c'};
    const std::vector<char> copy = RandomCvt::Shuffle(std::span<char>(list));
    EXPECT_EQ(copy, (std::vector<char>{'b', 'c', 'a'}));
    EXPECT_EQ(list, (std::vector<char>{'a', 'b', 'c'}));
}

TEST(RandomCvtTest, ShuffleIsAPermutation) {
    Engine::Random::InitState(3);
    std::vector<int> values(50);
    for (int i = 0; i < 50; ++i)
        values[i] = i;
    // The const view selects the copying form, so values stays sorted for both comparisons.
    // Sorting the copy back to the same list proves that nothing was lost or repeated.
    std::vector<int> shuffled = RandomCvt::Shuffle(std::as_const(values));
    EXPECT_NE(shuffled, values);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, values);
    Engine::Random::Reset();
}

} // namespace
} // namespace Vantor::Testing
