// Greedy meshing over fixed grids (solid, sphere, terrain, random 50 %, checkerboard) with ns per cell and quads per
// second, the one-job mesher against the per-axis one end to end, the first mesh of a new mesher against a warm
// one, the heap a mesher keeps, and the mesh job alone for a given vertex count.
// Random and checkerboard grids stop at 64^3: their output grows with every cell (6 quads per cell for the
// checkerboard), and at 128^3 and beyond it alone would need gigabytes.

#include "voxel/Scripts/Data/VoxelData.hpp"
#include "voxel/Scripts/Jobs/MeshCreator/MeshJob.hpp"
#include "voxel/Scripts/Jobs/Mesher/GreedyMesher.hpp"
#include "voxel/Scripts/Jobs/Mesher/GreedyMesherJob.hpp"
#include "voxel/Scripts/Jobs/Mesher/TripleGreedyMesher.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/JobSystem.hpp"
#include "engine/jobs/NativeMemory.hpp"
#include "engine/render/MeshBufferPool.hpp"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <utility>

namespace {

using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;
using Krumbel::Voxel;
using Krumbel::VoxelData;

enum Shape { Solid, Sphere, Terrain, Random, Checkerboard };

bool Filled(Shape shape, int x, int y, int z, int side, std::mt19937& random) {
    const float half = (side - 1) * 0.5f;
    switch (shape) {
    case Solid:
        return true;
    case Sphere: {
        const float dx = x - half, dy = y - half, dz = z - half;
        return dx * dx + dy * dy + dz * dz <= half * half;
    }
    case Terrain: {
        const float height = Engine::Mathf::PerlinNoise(x * 0.05f, z * 0.05f) * side * 0.6f + side * 0.2f;
        return static_cast<float>(y) < height;
    }
    case Random:
        return random() % 2 == 0;
    case Checkerboard:
        return (x + y + z) % 2 == 0;
    }
    return false;
}

// Grids are built once per shape and side and kept for the whole run.
const VoxelData& GridOf(Shape shape, int side) {
    static std::map<std::pair<int, int>, std::unique_ptr<VoxelData>> grids;
    auto& slot = grids[{shape, side}];
    if (!slot) {
        const Vector3Int length(side, side, side);
        std::vector<Voxel> cells(static_cast<std::size_t>(side) * side * side);
        std::mt19937 random(7);
        for (int z = 0; z < side; ++z)
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    if (Filled(shape, x, y, z, side, random))
                        cells[static_cast<std::size_t>(VoxelData::To1D(x, y, z, length))] =
                            Voxel(static_cast<std::uint8_t>(y * 4 / side), 1);
        const std::vector<Vector4> palette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
        slot = std::make_unique<VoxelData>(cells, palette, length);
    }
    return *slot;
}

void BM_GreedyMeshing(benchmark::State& state) {
    const Shape shape = static_cast<Shape>(state.range(0));
    const int side = static_cast<int>(state.range(1));
    const VoxelData& data = GridOf(shape, side);
    std::vector<Vector3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    std::vector<Engine::Color> colors;
    Krumbel::GreedyScratch scratch;
    Krumbel::GreedyMesherJob job;
    job.inputVoxels = data.voxels;
    job.inputPalette = data.palette;
    job.inputSize = data.length;
    job.vertices = &vertices;
    job.triangles = &triangles;
    job.normals = &normals;
    job.colors = &colors;
    job.scratch = &scratch;
    for (auto _ : state) {
        job.Execute();
        benchmark::DoNotOptimize(vertices.data());
    }
    const double cells = static_cast<double>(data.Volume());
    const double quads = static_cast<double>(vertices.size()) / 4.0;
    state.counters["time/cell"] =
        benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["quads/s"] = benchmark::Counter(quads, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["quads"] = quads;
}

void GreedyCases(benchmark::internal::Benchmark* b) {
    for (int shape : {Solid, Sphere, Terrain})
        for (int side : {32, 62, 64, 128, 256})
            b->Args({shape, side});
    for (int shape : {Random, Checkerboard})
        for (int side : {32, 62, 64})
            b->Args({shape, side});
    b->ArgNames({"shape", "side"});
}
BENCHMARK(BM_GreedyMeshing)->Apply(GreedyCases)->Unit(benchmark::kMillisecond);

// Prepare to finished mesh on the worker pool, as a voxel object drives it.
template <class Mesher>
void BM_MesherWallTime(benchmark::State& state) {
    Engine::JobExecutorScope pool(Engine::ExecutorKind::ThreadPool);
    const VoxelData& data = GridOf(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
    Mesher mesher(1.f, data);
    for (auto _ : state) {
        mesher.Prepare(data);
        mesher.StartBuildMesh();
        benchmark::DoNotOptimize(mesher.CompleteMeshBuilding());
    }
}
void WallTimeCases(benchmark::internal::Benchmark* b) {
    for (int side : {64, 128})
        for (int shape : {Sphere, Terrain, Random})
            if (shape != Random || side <= 64) b->Args({shape, side});
    b->ArgNames({"shape", "side"})->UseRealTime();
}
BENCHMARK(BM_MesherWallTime<Krumbel::GreedyMesher>)->Apply(WallTimeCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MesherWallTime<Krumbel::TripleGreedyMesher>)->Apply(WallTimeCases)->Unit(benchmark::kMillisecond);

// Prepare to finished mesh on the calling thread: a mesher made for the run (its first mesh) against one kept
// from run to run (a warm one). Meshes are dropped at once, as a replaced mesh would be.
template <class Mesher, bool fresh>
void BM_MeshOnCaller(benchmark::State& state) {
    const VoxelData& data = GridOf(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
    std::unique_ptr<Mesher> kept = std::make_unique<Mesher>(1.f, data);
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            kept.reset();
            state.ResumeTiming();
            kept = std::make_unique<Mesher>(1.f, data);
        }
        kept->Prepare(data);
        benchmark::DoNotOptimize(kept->CreateMeshInstantly());
    }
}
void CallerCases(benchmark::internal::Benchmark* b) {
    // Piece-sized grids: every spawned fragment meshes once with a mesher of its own.
    for (int side : {3, 8})
        b->Args({Solid, side});
    for (int shape : {Solid, Sphere, Terrain, Random, Checkerboard})
        b->Args({shape, 62});
    for (int shape : {Sphere, Terrain})
        b->Args({shape, 256});
    b->ArgNames({"shape", "side"});
}
BENCHMARK(BM_MeshOnCaller<Krumbel::GreedyMesher, true>)->Apply(CallerCases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshOnCaller<Krumbel::GreedyMesher, false>)->Apply(CallerCases)->Unit(benchmark::kMillisecond);

// Heap a mesher holds after one mesh, beyond its copy of the cells, once the mesh is gone and spare mesh buffers
// are dropped; and what is left once the mesher is gone too.
void BM_MesherMemory(benchmark::State& state) {
    const VoxelData& data = GridOf(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
    const auto inUse = [] {
        Engine::MeshBufferPool::Clear();
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd + Engine::NativeMemory::MappedBytes());
    };
    double kept = 0, left = 0;
    for (auto _ : state) {
        const double before = inUse();
        auto mesher = std::make_unique<Krumbel::GreedyMesher>(1.f, data);
        mesher->Prepare(data);
        mesher->CreateMeshInstantly();
        kept = inUse() - before - static_cast<double>(data.voxels.Length()) * sizeof(Voxel);
        mesher.reset();
        left = inUse() - before;
    }
    state.counters["keptMB"] = kept / (1 << 20);
    state.counters["leftMB"] = left / (1 << 20);
}
BENCHMARK(BM_MesherMemory)->Args({Sphere, 256})->Args({Terrain, 256})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MeshJob(benchmark::State& state) {
    const int quads = static_cast<int>(state.range(0)) / 4;
    std::vector<Vector3> vertices, normals;
    std::vector<std::uint32_t> triangles;
    std::vector<Engine::Color> colors;
    for (int q = 0; q < quads; ++q) {
        for (int k = 0; k < 4; ++k) {
            vertices.emplace_back(static_cast<float>(q), static_cast<float>(k & 1), static_cast<float>(k >> 1));
            normals.emplace_back(1, 0, 0);
            colors.emplace_back(1, 0, 0, 1);
        }
        for (std::uint32_t k : {0u, 1u, 3u, 3u, 2u, 0u})
            triangles.push_back(4 * static_cast<std::uint32_t>(q) + k);
    }
    Engine::NativeArray<Vector3> bounds(2, Engine::Allocator::Persistent);
    for (auto _ : state) {
        // The job takes the lists over, so each run hands over copies made outside the timing.
        state.PauseTiming();
        std::vector<Vector3> v = vertices, n = normals;
        std::vector<std::uint32_t> t = triangles;
        std::vector<Engine::Color> c = colors;
        Engine::MeshDataArray data = Engine::Mesh::AllocateWritableMeshData(1);
        state.ResumeTiming();
        Engine::JobSystem::Run(Krumbel::MeshJob{&v, &t, &c, &n, &data, bounds, {}});
        benchmark::DoNotOptimize(data[0].vertexCount());
    }
    state.counters["vertices/s"] =
        benchmark::Counter(static_cast<double>(vertices.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MeshJob)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
