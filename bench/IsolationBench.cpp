// Connected-component labelling and detached-piece cutting on fixed grids (solid, random 50 %, checkerboard) at
// 64^3, 128^3 and 256^3, in megavoxels per second on one core. The checkerboard is the worst case: every filled
// cell is a component of its own.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Isolator/CCL_Isolator.hpp"
#include "voxel/Scripts/Jobs/Isolator/IsolationProcessor.hpp"

#include "engine/jobs/JobSystem.hpp"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using Krumbel::Voxel;
using Krumbel::VoxelData;

// The values travel as plain integers in the benchmark arguments and are cast back from
// state.range(0).
enum Shape { Solid, Random, Checkerboard };

VoxelData MakeGrid(Shape shape, int side) {
    // The fixed seed gives the same random grid for each run of a given size.
    std::mt19937 random(1234);
    std::vector<Voxel> cells(static_cast<std::size_t>(side) * side * side);
    // Counts along x first, then y, then z, so cell (1, 2, 3) of a 64 grid is 1 + 2 * 64 + 3 *
    // 4096 = 12,417. Cells that are not filled stay default-constructed.
    std::size_t i = 0;
    for (int z = 0; z < side; ++z)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x, ++i) {
                // On the checkerboard a step to a face neighbour changes x + y + z by one, so two
                // filled cells never share a face.
                const bool filled = shape == Solid ? true : shape == Random ? random() % 2 == 0 : (x + y + z) % 2 == 0;
                if (filled) cells[i] = Voxel(0, 1);
            }
    const std::vector<Engine::Vector4> palette = {{1, 1, 1, 1}};
    return VoxelData(cells, palette, {side, side, side});
}

void ReportRate(benchmark::State& state, const VoxelData& data) {
    state.counters["Mvoxels/s"] =
        benchmark::Counter(static_cast<double>(data.Volume()) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
}

void Labelling(benchmark::State& state) {
    const VoxelData data = MakeGrid(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
    Krumbel::CCL_Isolator isolator(Krumbel::IsolationOrigin::YNeg, data);
    // The voxels are copied in once before timing; each iteration labels the same input again.
    isolator.voxelNative.CopyFrom(data.voxels);
    for (auto _ : state) {
        Engine::JobSystem::Run(isolator.cclJob);
        benchmark::DoNotOptimize(isolator.labelingNative.data());
    }
    ReportRate(state, data);
}

void Processor(benchmark::State& state) {
    const VoxelData data = MakeGrid(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
    Krumbel::CCL_Isolator isolator(Krumbel::IsolationOrigin::YNeg, data);
    isolator.voxelNative.CopyFrom(data.voxels);
    // Labelling runs once, untimed, because the processor needs finished labels as input. The loop
    // then measures the cutting alone.
    Engine::JobSystem::Run(isolator.cclJob);
    Krumbel::IsolationProcessor processor(data);
    processor.processorJob.isolationData = isolator.labelingNative;
    for (auto _ : state) {
        Engine::JobSystem::Run(processor.processorJob);
        benchmark::DoNotOptimize(processor.outputFragments.data());
    }
    // Read after the loop, so it tells the number of labels from the last pass.
    state.counters["pieces"] = static_cast<double>(processor.checkedLabels.Length());
    ReportRate(state, data);
}

// Three shapes by three sizes give nine runs. The order of the arguments matters: the benchmarks
// read the shape from range(0) and the side from range(1).
void Grids(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"shape", "side"});
    for (int shape : {Solid, Random, Checkerboard})
        for (int side : {64, 128, 256})
            bench->Args({shape, side});
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(Labelling)->Apply(Grids);
BENCHMARK(Processor)->Apply(Grids);

} // namespace
