// Destruction on 64^3 and 128^3 grids with radii of 7, 14 and 20 cells: the shape test alone (sphere, box, capsule;
// from Prepare to the hit list on the calling thread, where time per hit shows that only the shape's bounds are
// walked), and one sphere carve of a voxel object from request to remeshed and re-baked object, split into
// main-thread and worker time.

#include "bench/CarvedObject.hpp"
#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"
#include "voxel/Scripts/Jobs/Destructors/VoxelDestructor.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/render/MeshFilter.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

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

// Main-thread CPU time, and the whole process's, so the workers' share is their difference.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

using Bench::CarvedObject;

// One sphere carve at the centre of a solid cube object with a baked mesh collider, from the request to the
// remeshed object with its collider re-baked. Frames are paced by a short sleep; main_ms is the main thread's CPU
// time over those frames, worker_ms the rest of the process's (the job workers, their idle spinning included).
void BM_CarveToRebakedObject(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const auto radius = static_cast<float>(state.range(1));
    const Engine::JobExecutorScope pooled(Engine::ExecutorKind::ThreadPool);
    Engine::Runtime runtime;
    runtime.CreateScene("Bench");
    CarvedObject carved;
    const std::vector<Krumbel::Voxel> cells(static_cast<std::size_t>(side) * side * side, Krumbel::Voxel(0, 1));
    const std::vector<Engine::Vector4> palette = {{1, 1, 1, 1}};
    const float centre = (side - 1) * 0.5f;
    double mainSeconds = 0, workerSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        carved.voxel->AssignVoxelData(
            std::make_unique<Krumbel::VoxelData>(cells, palette, Engine::Vector3Int(side, side, side)), false);
        while (!carved.Settled())
            runtime.Step();
        state.ResumeTiming();
        const double main0 = ThreadSeconds(), process0 = ProcessSeconds();
        if (!carved.voxel->AddDestruction_Sphere(Vector3(centre, centre, centre), radius)) {
            state.SkipWithError("the carve was refused");
            break;
        }
        while (!carved.Settled()) {
            runtime.Step();
            ++frames;
            // A frame's wait for the display, so the main thread's time is its work and not a spin over idle frames.
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
        const double main = ThreadSeconds() - main0;
        mainSeconds += main;
        workerSeconds += ProcessSeconds() - process0 - main;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["main_ms"] = mainSeconds * 1e3 / iterations;
    state.counters["worker_ms"] = workerSeconds * 1e3 / iterations;
    state.counters["frames/carve"] = static_cast<double>(frames) / iterations;
}

void CarveCases(benchmark::internal::Benchmark* b) {
    for (int side : {64, 128})
        for (int radius : {7, 14, 20})
            b->Args({side, radius});
    b->ArgNames({"side", "radius"})->UseRealTime();
}
BENCHMARK(BM_CarveToRebakedObject)->Apply(CarveCases)->Unit(benchmark::kMillisecond);

} // namespace
