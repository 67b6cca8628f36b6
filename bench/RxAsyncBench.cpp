// Cost of pushing a value through subjects and operator chains, and of resuming frame-loop tasks.
#include "engine/async/FrameWaits.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/rx/Subject.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The subject benchmarks push integers into a Subject whose subscribers add them to a local sum,
// either directly or behind a filter, map and distinct chain. The task benchmark instead steps a
// Runtime while coroutines that never finish yield again and again. Subscribing and starting tasks
// happen before the timed loops.
void SubjectPushToSubscribers(benchmark::State& state) {
    Engine::Subject<int> subject;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        subject.AsObservable().Subscribe([&sum](const int& v) { sum += v; });
    for (auto _ : state) {
        subject.OnNext(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SubjectPushToSubscribers)->Arg(1)->Arg(16)->Arg(256);

void OperatorChainPush(benchmark::State& state) {
    Engine::Subject<int> subject;
    long long sum = 0;
    subject.AsObservable()
        .Where([](const int& v) { return v >= 0; })
        .Select([](const int& v) { return v * 2; })
        .DistinctUntilChanged()
        .Subscribe([&sum](const int& v) { sum += v; });
    // The value rises with each push, so it passes the filter and its double differs from the last
    // one. A constant would be stopped by DistinctUntilChanged and never reach the sum.
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(value++);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(OperatorChainPush);

void ResumeYieldingTasksPerFrame(benchmark::State& state) {
    Engine::Log::SetStderrEnabled(false);
    Engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    auto loop = []() -> Engine::Task<void> {
        for (;;)
            co_await Engine::Async::Yield();
    };
    // Declared after the runtime, so the unfinished tasks are destroyed before it.
    std::vector<Engine::Task<void>> tasks;
    for (int i = 0; i < count; ++i)
        tasks.push_back(loop());
    for (auto _ : state)
        runtime.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ResumeYieldingTasksPerFrame)->Arg(16)->Arg(1024);

} // namespace
