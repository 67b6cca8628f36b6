// Costs of the job system: the round trip of an empty job, and a pass over a 256^3 grid of byte cells as one job
// against the same pass as a parallel-for.

#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/jobs/JobSystem.hpp"
#include "engine/jobs/NativeArray.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using Engine::Allocator;
using Engine::ExecutorKind;
using Engine::JobExecutorScope;
using Engine::JobSystem;
using Engine::NativeArray;

// 16,777,216 cells make exactly 1,024 chunks of 16,384. The grid size must stay a multiple of the
// chunk size, as the counting job reads whole chunks and a remainder would be left out.
constexpr int cellCount = 256 * 256 * 256;
constexpr int chunkSize = 1 << 14;
constexpr int chunkCount = cellCount / chunkSize;

// Does nothing, so what is timed is scheduling and completing.
struct EmptyJob {
    void Execute() {}
};

void EmptyJobRoundTrip(benchmark::State& state, ExecutorKind kind) {
    JobExecutorScope executor(kind);
    for (auto _ : state)
        JobSystem::Schedule(EmptyJob{}).Complete();
}
// The inline run is the reference: the difference between the two is what handing the job to a
// worker and waiting for it costs.
BENCHMARK_CAPTURE(EmptyJobRoundTrip, ThreadPool, ExecutorKind::ThreadPool);
BENCHMARK_CAPTURE(EmptyJobRoundTrip, Inline, ExecutorKind::Inline);

// Many jobs in flight before the first Complete, as a frame that starts several voxel objects' work does.
void EmptyJobBatchOf64(benchmark::State& state) {
    JobExecutorScope executor(ExecutorKind::ThreadPool);
    // Allocated once and overwritten in each iteration, so the vector's allocation stays out of
    // the timing.
    std::vector<Engine::JobHandle> handles(64);
    for (auto _ : state) {
        for (auto& handle : handles)
            handle = JobSystem::Schedule(EmptyJob{});
        // Joins the 64 handles into one, so there is a single wait for the whole batch.
        Engine::JobHandle::CombineDependencies(handles).Complete();
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(EmptyJobBatchOf64);

// An index writes its own cell and nothing else, so batches can run on several threads without
// locking. Index 10 gives 370 >> 3 = 46; the largest product, about 621 million, still fits an
// int.
struct FillCellsJob {
    NativeArray<std::uint8_t>::View cells;
    void Execute(int index) { cells[index] = static_cast<std::uint8_t>((index * 37) >> 3); }
};

void FillCellsSingleJob(benchmark::State& state) {
    NativeArray<std::uint8_t> cells(cellCount, Allocator::Persistent);
    for (auto _ : state) {
        JobSystem::Schedule(FillCellsJob{cells}, cellCount).Complete();
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetBytesProcessed(state.iterations() * cellCount);
}
// Real time is used because the work may run on other threads, which the calling thread's CPU time
// would not show.
BENCHMARK(FillCellsSingleJob)->Unit(benchmark::kMillisecond)->UseRealTime();

void FillCellsParallelFor(benchmark::State& state) {
    NativeArray<std::uint8_t> cells(cellCount, Allocator::Persistent);
    // The number of cells per batch: 4,096 splits the grid into 4,096 batches, 65,536 into 256.
    const int batchSize = static_cast<int>(state.range(0));
    for (auto _ : state) {
        JobSystem::ScheduleParallelFor(FillCellsJob{cells}, cellCount, batchSize).Complete();
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetBytesProcessed(state.iterations() * cellCount);
}
BENCHMARK(FillCellsParallelFor)->Arg(1 << 12)->Arg(1 << 16)->Unit(benchmark::kMillisecond)->UseRealTime();

// Counting non-zero cells: one job over the whole grid, or one partial count per chunk.
struct CountCellsJob {
    NativeArray<std::uint8_t>::ReadOnly cells;
    NativeArray<std::int64_t>::View counts;
    void Execute(int chunk) {
        // Counted in a local and stored once at the end, so threads working on neighbouring chunks
        // do not keep writing to the same cache line.
        std::int64_t count = 0;
        // Chunk 2 covers cells 32,768 to 49,151.
        const int begin = chunk * chunkSize;
        for (int index = begin; index < begin + chunkSize; ++index)
            count += cells[index] != 0;
        counts[chunk] = count;
    }
};

// One cell in three is set to 1 and the others to 0, so a full count comes to 5,592,406.
NativeArray<std::uint8_t> HalfFilledCells() {
    NativeArray<std::uint8_t> cells(cellCount, Allocator::Persistent);
    for (int index = 0; index < cellCount; ++index)
        cells[index] = static_cast<std::uint8_t>(index % 3 == 0);
    return cells;
}

void CountCellsSingleJob(benchmark::State& state) {
    NativeArray<std::uint8_t> cells = HalfFilledCells();
    NativeArray<std::int64_t> counts(chunkCount, Allocator::Persistent);
    for (auto _ : state) {
        // The job's length is in chunks, not cells, since one Execute call counts a whole chunk.
        // Adding up the partial counts is part of the timed work here and in the parallel version.
        JobSystem::Schedule(CountCellsJob{cells, counts}, chunkCount).Complete();
        std::int64_t total = 0;
        for (std::int64_t count : counts)
            total += count;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * cellCount);
}
BENCHMARK(CountCellsSingleJob)->Unit(benchmark::kMillisecond)->UseRealTime();

void CountCellsParallelFor(benchmark::State& state) {
    NativeArray<std::uint8_t> cells = HalfFilledCells();
    NativeArray<std::int64_t> counts(chunkCount, Allocator::Persistent);
    for (auto _ : state) {
        // Four chunks per batch are 65,536 cells, the same amount as the larger batch of the
        // parallel fill.
        JobSystem::ScheduleParallelFor(CountCellsJob{cells, counts}, chunkCount, 4).Complete();
        std::int64_t total = 0;
        for (std::int64_t count : counts)
            total += count;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * cellCount);
}
BENCHMARK(CountCellsParallelFor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
