// Cost of the tween engine: curve evaluation, one frame over many running tweens and sequences, and the churn of
// starting and killing tweens.
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// A headless runtime over a private data folder, removed afterwards.
class BenchRuntime {
public:
    BenchRuntime() {
        Log::SetStderrEnabled(false);
        // The process id keeps benchmark processes running at the same time out of each other's
        // folders.
        _folder = std::filesystem::temp_directory_path() / ("tween-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        RuntimeOptions options;
        options.dataFolder = _folder;
        _runtime = std::make_unique<Runtime>(options);
        _runtime->CreateScene("Bench");
    }
    ~BenchRuntime() {
        // The runtime has to go first, because its data folder is deleted next. Left to member
        // destruction, it would outlive the folder.
        _runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    Runtime& runtime() { return *_runtime; }

private:
    std::filesystem::path _folder;
    std::unique_ptr<Runtime> _runtime;
};

void EaseEvaluate(benchmark::State& state) {
    const auto curve = static_cast<EaseCurve>(state.range(0));
    float sum = 0.f;
    for (auto _ : state) {
        // Both ends are included, which makes 1,025 samples, the number used for the item count
        // below. Dividing by a power of two keeps each step exact in a float.
        for (int i = 0; i <= 1024; ++i)
            sum += Easing::Evaluate(curve, static_cast<float>(i) / 1024.f);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1025);
}
// One run per curve: the argument is the number cast to EaseCurve, from 0 to EaseCurveCount - 1.
BENCHMARK(EaseEvaluate)->DenseRange(0, EaseCurveCount - 1, 1);

void FrameOfFloatTweens(benchmark::State& state) {
    BenchRuntime bench;
    // Sized once and never resized, since the tweens' lambdas hold references to its elements; a
    // reallocation would leave them dangling.
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (float& value : values)
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.f, 0.75f)
            .SetEase(Ease::OutQuint)
            .SetLoops(-1, LoopType::Yoyo);
    // The tweens loop without end, so the frames go on having the full number to update however
    // long the benchmark runs.
    for (auto _ : state)
        bench.runtime().Step();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfFloatTweens)->Arg(100)->Arg(1000)->Arg(10000);

void FrameOfSequences(benchmark::State& state) {
    BenchRuntime bench;
    std::vector<Vector3> points(static_cast<std::size_t>(state.range(0)));
    for (Vector3& point : points) {
        // Both lambdas refer to the point in the vector, and the three tweens of a sequence read
        // and write that same point.
        auto get = [&point] { return point; };
        auto set = [&point](Vector3 v) { point = v; };
        Tweens::CreateSequence()
            .Append(Tweens::To(get, set, Vector3(1.f, 0.f, 0.f), 0.25f))
            .Append(Tweens::To(get, set, Vector3(1.f, 1.f, 0.f), 0.25f))
            .Join(Tweens::To(get, set, Vector3(0.f, 1.f, 1.f), 0.5f))
            .SetLoops(-1);
    }
    for (auto _ : state)
        bench.runtime().Step();
    benchmark::DoNotOptimize(points.data());
    // An item is one sequence, not one tween: 1,000 sequences hold 3,000 tweens.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfSequences)->Arg(100)->Arg(1000);

void StartAndKillTweens(benchmark::State& state) {
    BenchRuntime bench;
    float value = 0.f;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.f, 1.f);
        // Clears this iteration's tweens before the next one starts its own; otherwise they would
        // pile up. The kill and the frame after it are part of the measured time.
        Tweens::KillAll();
        bench.runtime().Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StartAndKillTweens)->Arg(1000);

} // namespace
