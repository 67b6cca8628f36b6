/*
 * Keeps two atomic totals that NativeMemory raises on allocation and lowers on free by passing
 * signed deltas.
 */
#include "engine/jobs/NativeLeakCounter.hpp"

#include <atomic>

namespace Engine {
namespace {
std::atomic<std::int64_t> liveBlocks{0};
std::atomic<std::int64_t> liveBytes{0};
} // namespace

std::int64_t NativeLeakCounter::Live() noexcept {
    return liveBlocks.load(std::memory_order_acquire);
}

std::int64_t NativeLeakCounter::LiveBytes() noexcept {
    return liveBytes.load(std::memory_order_acquire);
}

void NativeLeakCounter::Record(std::int64_t blocks, std::int64_t bytes) noexcept {
    // Two separate atomic adds: a concurrent reader can see the new block count with old bytes.
    liveBlocks.fetch_add(blocks, std::memory_order_acq_rel);
    liveBytes.fetch_add(bytes, std::memory_order_acq_rel);
}

} // namespace Engine
