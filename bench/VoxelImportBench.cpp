// Importing a full 256^3 model (16M voxels) into voxel data: the axis turn from the read file, and the palette
// rebuild with the grid fill, each on its own.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Data/VoxelModel.hpp"

#include <benchmark/benchmark.h>

namespace {

// The largest side whose coordinates, 0 to 255, still fit the one-byte fields filled below.
constexpr int side = 256;

// Built on the first call and kept for the run. Both benchmarks call it before their loops, so
// filling the 16,777,216 voxels is never timed.
const Engine::VoxFile& FullFile() {
    static const Engine::VoxFile file = [] {
        Engine::VoxFile f;
        Engine::VoxModel model{side, side, side, {}};
        model.voxels.reserve(static_cast<std::size_t>(side) * side * side);
        // The fourth value stays within 1 to 255 and never becomes 0: a coordinate sum of 254
        // gives 255, and a sum of 255 wraps round to 1.
        for (int z = 0; z < side; ++z)
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    model.voxels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                            static_cast<std::uint8_t>(z),
                                            static_cast<std::uint8_t>(1 + (x + y + z) % 255)});
        f.models.push_back(std::move(model));
        return f;
    }();
    return file;
}

void SetVoxelCounters(benchmark::State& state) {
    const double voxels = static_cast<double>(side) * side * side;
    state.counters["voxels/s"] = benchmark::Counter(voxels, benchmark::Counter::kIsIterationInvariantRate);
}

// Times FromFile and the VoxelData construction together; the time of BM_ImportModelIntoGrid taken
// from this one leaves roughly the share of FromFile.
void BM_ImportModelFromFile(benchmark::State& state) {
    const Engine::VoxFile& file = FullFile();
    for (auto _ : state) {
        Krumbel::VoxelData data(Krumbel::VoxelModel::FromFile(file, 0));
        benchmark::DoNotOptimize(data.voxels.data());
    }
    SetVoxelCounters(state);
}
BENCHMARK(BM_ImportModelFromFile)->Unit(benchmark::kMillisecond);

void BM_ImportModelIntoGrid(benchmark::State& state) {
    // Converted once ahead of the loop, so only the construction from a finished model is timed.
    const Krumbel::VoxelModel model = Krumbel::VoxelModel::FromFile(FullFile(), 0);
    for (auto _ : state) {
        Krumbel::VoxelData data(model);
        benchmark::DoNotOptimize(data.voxels.data());
    }
    SetVoxelCounters(state);
}
BENCHMARK(BM_ImportModelIntoGrid)->Unit(benchmark::kMillisecond);

} // namespace
