// Converters on the paths that run per frame or per interface refresh: composite formatting with alignment, the
// placeholder pattern search over a growing text list, and enumeration parsing.
#include "Scripts/Custom/Converter/EnumCvt.hpp"
#include "Scripts/Custom/Converter/StringCvt.hpp"
#include "Scripts/Custom/Extension/Coord.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void FormatAligned(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::StringCvt::Format(u"Stage {0,3} | coins {1,-8} | {2}", 42, 1250, u"clear"));
}
BENCHMARK(FormatAligned);

void FormattableTexts(benchmark::State& state) {
    std::vector<std::u16string> texts;
    for (int index = 0; index < state.range(0); ++index)
        texts.push_back(u"ui_panel_" + Vantor::TextForm(index % 7) + u"_button_" + Vantor::TextForm(index));
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::StringCvt::GetFormattableTexts(u"_", texts));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FormattableTexts)->RangeMultiplier(2)->Range(8, 128)->Complexity();

void ParseEnumName(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::EnumCvt::Parse<Vantor::Coord::Axis3DFlags>("x, Z", true));
}
BENCHMARK(ParseEnumName);

} // namespace
