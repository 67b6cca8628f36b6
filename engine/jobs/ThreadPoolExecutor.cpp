#include "engine/jobs/ThreadPoolExecutor.hpp"

#include "engine/jobs/JobState.hpp"

#include <oneapi/tbb/info.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define ENGINE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ENGINE_THREAD_SANITIZER 1
#endif
#endif
#ifdef ENGINE_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace Engine {
namespace {

// The library hands a task to a worker through code the race detector does not see, so the hand-off is announced
// to it: what the submitting thread did before enqueueing happens before the task runs. One address serves every
// hand-off, which is coarser than the library's own ordering: a task also appears ordered after every earlier
// hand-off, not only its own. Free in other builds.
#ifdef ENGINE_THREAD_SANITIZER
char handoff;
void PublishHandoff() noexcept {
    __tsan_release(&handoff);
}
void ReceiveHandoff() noexcept {
    __tsan_acquire(&handoff);
}
#else
void PublishHandoff() noexcept {}
void ReceiveHandoff() noexcept {}
#endif

// One parallel-for: batches are claimed from a counter by the caller and by helper tasks alike.
struct SharedLoop {
    SharedLoop(int length, int batchSize, const std::function<void(int, int)>& body) noexcept
        : length(length), batchSize(batchSize), batches(length / batchSize + (length % batchSize != 0 ? 1 : 0)),
          body(body) {}

    // Runs batches until none is left unclaimed.
    void Work() noexcept {
        for (int batch = next.fetch_add(1, std::memory_order_relaxed); batch < batches;
             batch = next.fetch_add(1, std::memory_order_relaxed)) {
            if (!failed.load(std::memory_order_relaxed)) {
                const int begin = batch * batchSize;
                try {
                    body(begin, begin + std::min(batchSize, length - begin));
                } catch (...) {
                    std::lock_guard lock(errorMutex);
                    if (!error) error = std::current_exception();
                    failed.store(true, std::memory_order_relaxed);
                }
            }
            if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == batches) done.notify_all();
        }
    }

    void WaitAll() noexcept {
        for (int finished = done.load(std::memory_order_acquire); finished < batches;
             finished = done.load(std::memory_order_acquire))
            done.wait(finished, std::memory_order_acquire);
    }

    const int length;
    const int batchSize;
    const int batches;
    const std::function<void(int, int)>& body; // used only for claimed batches, all done before the caller returns
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::exception_ptr error;
};

} // namespace

ThreadPoolExecutor::ThreadPoolExecutor()
    : _concurrency(std::max(2, oneapi::tbb::info::default_concurrency())),
      _parallelism(oneapi::tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(_concurrency)),
      _arena(_concurrency, 1) {}

ThreadPoolExecutor::~ThreadPoolExecutor() noexcept {
    _arena.execute([this] { _group.wait(); });
}

template <class Work>
void ThreadPoolExecutor::Enqueue(Work work) {
    auto task = _group.defer([work = std::move(work)] {
        ReceiveHandoff();
        work();
    });
    PublishHandoff();
    // Enqueued, not spawned: the submitting thread never blocks and the work starts even if nobody waits for it.
    _arena.enqueue(std::move(task));
}

void ThreadPoolExecutor::Submit(std::shared_ptr<JobState> state) {
    Enqueue([state = std::move(state)] { state->TryRun(); });
}

void ThreadPoolExecutor::ParallelFor(int length, int batchSize, const std::function<void(int, int)>& body) {
    if (length <= 0) return;
    auto loop = std::make_shared<SharedLoop>(length, std::max(1, batchSize), body);
    const int helpers = std::min(loop->batches - 1, _concurrency - 1);
    for (int helper = 0; helper < helpers; ++helper)
        Enqueue([loop] { loop->Work(); });
    loop->Work();
    loop->WaitAll();
    // Helpers may let go of the loop after this thread; the error leaves with it, so they never own the exception.
    if (auto error = std::exchange(loop->error, nullptr)) std::rethrow_exception(error);
}

} // namespace Engine
