// The foundation's per-use paths: handing out and taking back pooled objects at several pool sizes, weighted draws
// over growing weight tables, and shuffles of growing lists.
#include "Scripts/Custom/Converter/ProbabilityCvt.hpp"
#include "Scripts/Custom/Converter/RandomCvt.hpp"
#include "Scripts/Custom/Utility/ObjectPoolerUtilityComp.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// An empty component, so that the pool's own work is measured and not that of the pooled type.
class PooledMarker : public Engine::Component {};
ENGINE_REGISTER_COMPONENT(PooledMarker);

// A headless runtime over a private data folder, removed afterwards.
class BenchRuntime {
public:
    BenchRuntime() {
        // Log output to stderr would otherwise mix with the benchmark's report and cost time.
        Engine::Log::SetStderrEnabled(false);
        // The process id in the name keeps two benchmark processes from sharing a folder.
        _folder = std::filesystem::temp_directory_path() / ("foundation-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        Engine::RuntimeOptions options;
        options.dataFolder = _folder;
        _runtime = std::make_unique<Engine::Runtime>(options);
        _runtime->CreateScene("Bench");
    }
    ~BenchRuntime() {
        // Members are destroyed only after this body, so the runtime is ended by hand first;
        // otherwise it would still be alive while its data folder is removed.
        _runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder;
    std::unique_ptr<Engine::Runtime> _runtime;
};

// With `range` objects handed out, one more is taken from the pool and put back per iteration.
void PoolCreateAndPool(benchmark::State& state) {
    // Declared first and therefore destroyed last: the pool and its objects need a live runtime.
    BenchRuntime runtime;
    auto& origin = Engine::SceneObject::Create("Coin").AddComponent<PooledMarker>();
    Vantor::ObjectPoolerUtilityComp<PooledMarker> pool(&origin, false);
    std::vector<PooledMarker*> out;
    for (int i = 0; i < state.range(0); ++i)
        out.push_back(&pool.Create());
    // One object goes out and back before timing, so the first iteration meets the same state as
    // the later ones: `range` objects out and one returned.
    pool.Pool(pool.Create());
    for (auto _ : state) {
        PooledMarker& item = pool.Create();
        pool.Pool(item);
    }
    state.SetComplexityN(state.range(0));
}
// Runs with 1, 8, 64 and 512 objects out; the complexity fit shows whether the cost of a take and
// return grows with that number.
BENCHMARK(PoolCreateAndPool)->RangeMultiplier(8)->Range(1, 512)->Complexity();

// Weights repeat 1 to 5 over the keys. With four entries they are 1, 2, 3 and 4, a total of 10, so
// a draw in proportion to weight gives key 3 four times in ten.
void WeightedDrawInt(benchmark::State& state) {
    std::vector<std::pair<int, int>> weights;
    for (int i = 0; i < state.range(0); ++i)
        weights.emplace_back(i, 1 + i % 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::ProbabilityCvt::GetKey(weights));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WeightedDrawInt)->RangeMultiplier(4)->Range(4, 1024)->Complexity();

// The same draw with float weights, repeating 0.5, 1.5 and 2.5; four entries total 5.
void WeightedDrawFloat(benchmark::State& state) {
    std::vector<std::pair<int, float>> weights;
    for (int i = 0; i < state.range(0); ++i)
        weights.emplace_back(i, 0.5f + static_cast<float>(i % 3));
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::ProbabilityCvt::GetKey(weights));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WeightedDrawFloat)->RangeMultiplier(4)->Range(4, 1024)->Complexity();

// The list is filled with 0 to n-1 once, outside the timing, so an iteration does not pay for
// building it.
void ShuffleInPlace(benchmark::State& state) {
    std::vector<int> values(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i)
        values[static_cast<std::size_t>(i)] = i;
    for (auto _ : state)
        benchmark::DoNotOptimize(Vantor::RandomCvt::Shuffle(values).data());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ShuffleInPlace)->RangeMultiplier(8)->Range(8, 4096)->Complexity();

} // namespace
