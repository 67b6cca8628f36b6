// Cost of the save store's durable writes and of its reads, on a file in the temporary folder.
#include "engine/core/Log.hpp"
#include "engine/save/SaveStore.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

// StoreFile gives each benchmark a save store in a temporary folder and deletes the folder when
// the benchmark returns. The folder name holds only the process id, so two instances must not be
// alive at once in one process. The read benchmarks store their value before timing starts.
class StoreFile {
public:
    StoreFile()
        : _folder(fs::temp_directory_path() / ("engine-save-bench-" + std::to_string(::getpid()))),
          _store((fs::create_directories(_folder), _folder / "bench.sqlite3")) {}
    ~StoreFile() {
        std::error_code error;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        fs::remove_all(_folder, error);
    }
    Engine::SaveStore& store() { return _store; }

private:
    fs::path _folder;
    // Must stay declared after _folder: members are initialised in declaration order, and the
    // store's path is built from the folder, which is created just before.
    Engine::SaveStore _store;
};

void BM_SetIntDurable(benchmark::State& state) {
    StoreFile file;
    std::int32_t value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(file.store().SetInt("PLAYER_COINS", ++value));
}
BENCHMARK(BM_SetIntDurable);

void BM_GetInt(benchmark::State& state) {
    StoreFile file;
    file.store().SetInt("PLAY_LEVEL_NO", 42);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.store().GetInt("PLAY_LEVEL_NO", 1));
}
BENCHMARK(BM_GetInt);

void BM_GetRecord(benchmark::State& state) {
    StoreFile file;
    nlohmann::json record;
    for (int i = 0; i < state.range(0); ++i)
        record["ability" + std::to_string(i)] = i;
    file.store().SetRecord("ABILITY_GAME_SAVE_DATA", record);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.store().GetRecord("ABILITY_GAME_SAVE_DATA"));
}
BENCHMARK(BM_GetRecord)->Arg(4)->Arg(64);

} // namespace
