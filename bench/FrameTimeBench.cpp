// Frame step times while the game plays itself headless: levels from a fresh save, with aims, drops, carves,
// fragments and tries again, as the host runs them. Counters give the median, 99th percentile and longest step.

#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "app/AutoPlayer.hpp"

#include "engine/core/Runtime.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Each iteration plays a new game from an empty data folder. Only the player's run is timed;
// creating the runtime, loading the scene and tearing down happen while the timer is paused.
void BM_ScriptedLevels(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("frame-time-bench-" + std::to_string(::getpid()));
    // Collects the steps of all iterations, so the percentiles are taken over every frame played
    // and not averaged per run.
    Vantor::Host::FrameTimeReport all;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        Engine::RuntimeOptions options;
        options.assetsRoot = VANTOR_ASSETS_DIR;
        options.dataFolder = data;
        {
            // The inner scope destroys the player and then the runtime before the timer resumes
            // and before the data folder is removed.
            Engine::Runtime runtime(options);
            Vantor::GameLaunch::RunBeforeFirstScene();
            runtime.LoadScene(0);
            std::ostringstream out;
            Vantor::Host::AutoPlayer player(runtime, {levels, 1}, out);
            state.ResumeTiming();
            const bool played = player.Run();
            state.PauseTiming();
            if (!played) {
                // What the player printed becomes the benchmark's error text.
                state.SkipWithError(out.str().c_str());
                break;
            }
            all.Append(player.frameTimes());
        }
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
    state.counters["frames"] = static_cast<double>(all.count());
    state.counters["p50_ms"] = all.Percentile(0.5);
    state.counters["p99_ms"] = all.Percentile(0.99);
    state.counters["max_ms"] = all.Max();
    // 1000 / 60 is about 16.67 ms, the time one frame has at 60 frames per second.
    state.counters["over_16.6ms"] = static_cast<double>(all.CountOver(1000.0 / 60.0));
}

} // namespace

BENCHMARK(BM_ScriptedLevels)->Arg(1)->ArgName("levels")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScriptedLevels)->Arg(10)->ArgName("levels")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
