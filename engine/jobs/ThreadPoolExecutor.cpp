#include "engine/jobs/ThreadPoolExecutor.hpp"

#include "engine/jobs/JobState.hpp"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>

#include <algorithm>

namespace Engine {

ThreadPoolExecutor::ThreadPoolExecutor()
    : _concurrency(std::max(2, oneapi::tbb::info::default_concurrency())),
      _parallelism(oneapi::tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(_concurrency)),
      _arena(_concurrency, 1) {}

ThreadPoolExecutor::~ThreadPoolExecutor() noexcept {
    _arena.execute([this] { _group.wait(); });
}

void ThreadPoolExecutor::Submit(std::shared_ptr<JobState> state) {
    // Enqueued, not spawned: the scheduling thread never blocks and the job starts even if nobody waits for it.
    _arena.enqueue(_group.defer([state = std::move(state)] { state->TryRun(); }));
}

void ThreadPoolExecutor::ParallelFor(int length, int batchSize, const std::function<void(int, int)>& body) {
    if (length <= 0) return;
    const int grain = std::max(1, batchSize);
    // The partitioner keeps every batch at most batchSize long, as the caller asked.
    _arena.execute([&] {
        oneapi::tbb::parallel_for(
            oneapi::tbb::blocked_range<int>(0, length, static_cast<std::size_t>(grain)),
            [&](const oneapi::tbb::blocked_range<int>& range) { body(range.begin(), range.end()); },
            oneapi::tbb::simple_partitioner());
    });
}

} // namespace Engine
