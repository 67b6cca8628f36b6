#include "engine/jobs/JobSystem.hpp"

#include "engine/jobs/InlineExecutor.hpp"
#include "engine/jobs/ThreadPoolExecutor.hpp"

#include <atomic>
#include <string>

namespace Engine {
namespace {

std::atomic<ExecutorKind> currentKind{ExecutorKind::ThreadPool};
std::atomic<std::uint64_t> frame{0};

// Built on first use and kept to the end of the process; its destructor waits for the jobs still in flight.
ThreadPoolExecutor& Pool() {
    static ThreadPoolExecutor pool;
    return pool;
}

// Never destroyed: a worker finishing a pooled job may hand its inline dependents here while the process exits.
InlineExecutor& Inline() noexcept {
    static InlineExecutor& executor = *new InlineExecutor;
    return executor;
}

} // namespace

void JobSystem::SetExecutor(ExecutorKind kind) noexcept {
    currentKind.store(kind, std::memory_order_release);
}

ExecutorKind JobSystem::GetExecutorKind() noexcept {
    return currentKind.load(std::memory_order_acquire);
}

int JobSystem::WorkerCount() {
    return ExecutorFor(GetExecutorKind()).WorkerCount();
}

void JobSystem::BeginFrame() noexcept {
    frame.fetch_add(1, std::memory_order_acq_rel);
}

std::uint64_t JobSystem::Frame() noexcept {
    return frame.load(std::memory_order_acquire);
}

JobExecutor& JobSystem::ExecutorFor(ExecutorKind kind) {
    if (kind == ExecutorKind::Inline) return Inline();
    return Pool();
}

void JobSystem::RequireLength(int length) {
    if (length < 0)
        throw std::invalid_argument("A per-index job cannot run over " + std::to_string(length) + " indices");
}

} // namespace Engine
