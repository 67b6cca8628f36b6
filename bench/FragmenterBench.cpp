// The three fragmenters on a solid 64^3 grid for a carved ball of about 1k and about 30k removed voxels, from the
// copy of the object's cells to finished output, as a destruction runs them.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SingleFragmenter.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenter.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenterData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenter.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenterData.hpp"

#include "engine/core/Random.hpp"
#include "engine/jobs/JobExecutorScope.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Krumbel::Voxel;
using Krumbel::VoxelData;

constexpr int side = 64;

// The cast on the first factor makes the whole product std::size_t. All 262,144 cells are the same
// voxel, coloured by the single white palette entry.
VoxelData SolidGrid() {
    const std::vector<Voxel> cells(static_cast<std::size_t>(side) * side * side, Voxel(0, 1));
    const std::vector<Engine::Vector4> palette = {{1, 1, 1, 1}};
    return VoxelData(cells, palette, {side, side, side});
}

// The cells of a ball around the grid's centre, in the order a destruction lists them.
std::vector<int> Ball(int removed) {
    std::vector<int> hits;
    // The radius grows by a quarter cell until the ball holds enough cells. For 1,000 it reaches
    // 925 cells at radius 6 and 1,021 at 6.25, where it stops.
    for (float radius = 1.f; static_cast<int>(hits.size()) < removed; radius += 0.25f) {
        // Each radius is scanned from scratch, so the cells of the smaller ball must go or they
        // would be listed twice.
        hits.clear();
        const float c = side * 0.5f;
        for (int z = 0; z < side; ++z)
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const float dx = x - c, dy = y - c, dz = z - c;
                    if (dx * dx + dy * dy + dz * dz <= radius * radius)
                        hits.push_back(VoxelData::To1D(x, y, z, {side, side, side}));
                }
    }
    // Cuts the surplus, 21 cells in that example, off the end of the scan, where z is highest. The
    // list is then exactly as long as the item count reported.
    hits.resize(static_cast<std::size_t>(removed));
    return hits;
}

template <class Fragmenter>
void Run(benchmark::State& state, const Krumbel::FragmenterData* settings) {
    // The inline executor runs the jobs on the calling thread, so the time is the fragmenter's own
    // work and not thread hand-over.
    Engine::JobExecutorScope inlineJobs(Engine::ExecutorKind::Inline);
    // A fixed seed makes the engine's random draws start from the same state for each benchmark.
    Engine::Random::InitState(7);
    const VoxelData data = SolidGrid();
    const std::vector<int> hits = Ball(static_cast<int>(state.range(0)));
    Fragmenter fragmenter(data);
    for (auto _ : state) {
        fragmenter.StartFragmenting(data, hits, settings);
        // The output may be read only once the job is complete. The same fragmenter is started
        // again in the next iteration, so its buffers are reused.
        fragmenter.handle.Complete();
        benchmark::DoNotOptimize(fragmenter.removedVoxels.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// This fragmenter is started without settings; the two below pass default ones, which live on the
// stack until Run returns.
void Single(benchmark::State& state) {
    Run<Krumbel::SingleFragmenter>(state, nullptr);
}
void Sphere(benchmark::State& state) {
    const Krumbel::SphereFragmenterData settings;
    Run<Krumbel::SphereFragmenter>(state, &settings);
}
void Cubes(benchmark::State& state) {
    const Krumbel::VoxelFragmenterData settings;
    Run<Krumbel::VoxelFragmenter>(state, &settings);
}

BENCHMARK(Single)->ArgName("removed")->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Sphere)->ArgName("removed")->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cubes)->ArgName("removed")->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);

} // namespace
