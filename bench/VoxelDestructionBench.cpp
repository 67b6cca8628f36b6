// Destruction shape tests: one sphere, box or capsule request of radius 7, 14 and 20 cells on 64^3 and 128^3
// grids, from Prepare to the hit list, on the calling thread; time per hit cell shows that only the shape's
// bounds are walked, not the grid.

#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"
#include "voxel/Scripts/Jobs/Destructors/VoxelDestructor.hpp"

#include "engine/jobs/JobExecutorScope.hpp"

#include <benchmark/benchmark.h>

namespace {

using Engine::Vector3;
using Engine::Vector3Int;
using Krumbel::DestructionData;
using Krumbel::DestructionType;

void BM_ShapeTest(benchmark::State& state) {
    const Engine::JobExecutorScope inline_(Engine::ExecutorKind::Inline);
    const auto type = static_cast<DestructionType>(state.range(0));
    const int side = static_cast<int>(state.range(1));
    const auto radius = static_cast<float>(state.range(2));
    const float centre = side * 0.5f;
    Krumbel::VoxelDestructor destructor(Vector3Int(side, side, side));
    const DestructionData data(type, Vector3(centre, centre, centre),
                               type == DestructionType::Line ? Vector3(centre + 10, centre - 6, centre + 3) : Vector3(),
                               radius);
    int hits = 0;
    for (auto _ : state) {
        destructor.Prepare(data);
        hits = destructor.GetData().Length();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.counters["time/hit"] =
        benchmark::Counter(hits, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ShapeCases(benchmark::internal::Benchmark* b) {
    for (int type : {int(DestructionType::Sphere), int(DestructionType::Cube), int(DestructionType::Line)})
        for (int side : {64, 128})
            for (int radius : {7, 14, 20})
                b->Args({type, side, radius});
    b->ArgNames({"shape", "side", "radius"});
}
BENCHMARK(BM_ShapeTest)->Apply(ShapeCases)->Unit(benchmark::kMicrosecond);

} // namespace
