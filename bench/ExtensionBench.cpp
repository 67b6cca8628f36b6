// Cost of the extension library's hot members: nearest-value search, lazy sequence walks against a plain loop,
// UTF-16 byte cuts and counting, and culture-aware number texts and parses.
#include "Scripts/Custom/Extension/Culture.hpp"
#include "Scripts/Custom/Extension/IEnumerableExt.hpp"
#include "Scripts/Custom/Extension/IListExtNearest.hpp"
#include "Scripts/Custom/Extension/StringExt.hpp"
#include "Scripts/Custom/Extension/StringParseExt.hpp"

#include <benchmark/benchmark.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// The fixed seed gives the same list on each run, so timings of two builds compare the same
// search.
std::vector<int> RandomInts(std::size_t count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> draw(-1'000'000, 1'000'000);
    std::vector<int> values(count);
    for (int& v : values)
        v = draw(random);
    return values;
}

// The target moves up by one per iteration, starting at 0 in the middle of the value range, so the
// search is not repeated for one constant answer.
void BM_ListNearest(benchmark::State& state) {
    const auto values = RandomInts(static_cast<std::size_t>(state.range(0)));
    int target = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::IListExt::Nearest(values, target++));
    // Counting list length times iterations turns the result into a rate per element, which lets
    // the 1,024 and 65,536 element runs be compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListNearest)->Arg(1 << 10)->Arg(1 << 16);

// The target stays at 0, and the values are spread evenly around it, so about half of them qualify
// as "or more".
void BM_ListNearestOrMoreCopying(benchmark::State& state) {
    const auto values = RandomInts(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::IListExt::NearestOrMoreOrDefault(values, 0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListNearestOrMoreCopying)->Arg(1 << 10)->Arg(1 << 16);

void BM_SequenceWhereNotWalk(benchmark::State& state) {
    std::vector<int> values(static_cast<std::size_t>(state.range(0)));
    std::iota(values.begin(), values.end(), 0);
    // The filtered sequence is set up once outside the timed loop; an iteration pays for walking
    // it, not for building it. With 1,024 values the odd ones add up to 262,144.
    const auto odd = Vantor::IEnumerableExt::WhereNot(values, [](int v) { return v % 2 == 0; });
    for (auto _ : state) {
        long long sum = 0;
        for (int v : odd)
            sum += v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SequenceWhereNotWalk)->Arg(1 << 10)->Arg(1 << 16);

// The baseline for the sequence walk: same values, same condition and same sum, written by hand.
// Both count every input value as an item, the skipped even ones too, so their rates can be set
// side by side.
void BM_PlainFilterLoop(benchmark::State& state) {
    std::vector<int> values(static_cast<std::size_t>(state.range(0)));
    std::iota(values.begin(), values.end(), 0);
    for (auto _ : state) {
        long long sum = 0;
        for (int v : values)
            if (v % 2 != 0) sum += v;
        // Without a use of the sum the compiler could drop the whole loop.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainFilterLoop)->Arg(1 << 10)->Arg(1 << 16);

// Each third unit, from index 0 on, is the non-ASCII letter and the others are 'a'. Both letters
// take one UTF-16 unit, so the text ends up exactly `units` long.
std::u16string MixedText(std::size_t units) {
    std::u16string text;
    for (std::size_t i = 0; text.size() < units; ++i)
        text += i % 3 == 0 ? u'\u3042' : u'a';
    return text;
}

void BM_SubstringInByte(benchmark::State& state) {
    const std::u16string text = MixedText(static_cast<std::size_t>(state.range(0)));
    // Half of the whole text's byte count as the limit means the text cannot be returned uncut.
    const int bytes = Vantor::StringExt::GetByteCount(text) / 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::StringExt::SubstringInByte(text, bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_SubstringInByte)->Arg(64)->Arg(1 << 14);

// The pattern matches wherever an 'a' is followed by the non-ASCII letter, once per group of three
// units: 21 times in the text of 64 units, as the letter at index 0 has nothing before it.
void BM_CountString(benchmark::State& state) {
    const std::u16string text = MixedText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::StringExt::CountString(text, u"a\u3042"));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_CountString)->Arg(64)->Arg(1 << 14);

void BM_FormatNumberN2(benchmark::State& state) {
    const Vantor::Culture culture = Vantor::Culture::Named("en-US");
    // The value grows by 1 per iteration so that the digits change; the culture is looked up once,
    // outside the timing.
    double value = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(culture.FormatStandard(value, 'N', 2));
        value += 1.0;
    }
}
BENCHMARK(BM_FormatNumberN2);

// The number is one above the lowest 32-bit int, with a space on either side to be dealt with.
void BM_ParseInt(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::StringParseExt::ToIntOrNull(u" -2147483647 "));
}
BENCHMARK(BM_ParseInt);

// Group separators, a fraction and an exponent in one text, which stands for 1234.567125.
void BM_ParseDouble(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::StringParseExt::ToDoubleOrNull(u"1,234,567.125e-3"));
}
BENCHMARK(BM_ParseDouble);

} // namespace
