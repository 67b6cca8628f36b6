/*
 * Recycles the memory of large vectors, sorted by element type, so that one buffer given to
 * Release can come back out of a later Acquire. One shared Pool sits behind a single mutex and
 * keeps three records of the same buffers: the per-type lists, the release-order queue and the
 * byte total. They have to change together under the lock, since trimming walks the queue, frees
 * from the lists and trusts the total to know when to stop.
 */
#include "engine/render/MeshBufferPool.hpp"

#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <tuple>

namespace Engine {

namespace {

template <class T>
using Spares = std::deque<std::vector<T>>;

struct Pool {
    std::mutex mutex;
    std::tuple<Spares<std::byte>, Spares<std::uint32_t>, Spares<Vector2>, Spares<Vector3>, Spares<Color>> spares;
    // The memory of every spare buffer in release order, so that the budget drops the oldest first.
    std::deque<const void*> order;
    std::size_t bytes = 0;
    // Sizes of the last buffers kept, oldest overwritten first.
    std::array<std::size_t, MeshBufferPool::recentReleases> recent{};
    std::size_t nextRecent = 0;

    // Callers hold the mutex. With a largest recent buffer of 12 MiB the bound is 4 * 12 = 48 MiB;
    // with 5 MiB the product is 20 MiB, so the 32 MiB base applies.
    std::size_t Bound() const noexcept {
        const std::size_t largest = *std::max_element(recent.begin(), recent.end());
        return std::max(MeshBufferPool::retainLimitBytes, largest * MeshBufferPool::meshStreams);
    }
};

// Never destroyed: meshes held by statics give their buffers back during exit.
Pool& Instance() {
    static Pool* const pool = new Pool;
    return *pool;
}

template <class T>
std::size_t Bytes(const std::vector<T>& buffer) noexcept {
    return buffer.capacity() * sizeof(T);
}

// Frees the buffer whose memory starts at data, whichever type it holds.
void Drop(Pool& pool, const void* data) noexcept {
    // The fold stops at the first list that held the buffer. Comparing data() works because moving
    // a vector, into a list or within it, keeps its memory at the same address.
    std::apply(
        [&](auto&... lists) {
            const auto dropFrom = [&](auto& list) {
                for (auto it = list.begin(); it != list.end(); ++it)
                    if (static_cast<const void*>(it->data()) == data) {
                        // Counted before the erase, while the capacity can still be read.
                        pool.bytes -= Bytes(*it);
                        list.erase(it);
                        return true;
                    }
                return false;
            };
            (dropFrom(lists) || ...);
        },
        pool.spares);
}

// The comma expression lets the registration run during static initialization. The pool is a
// function-local static, so it exists by then, whichever source first asks for it.
const bool resetRegistered = (Runtime::RegisterReset(&Instance(), [] { MeshBufferPool::Clear(); }), true);

} // namespace

template <class T>
std::vector<T> MeshBufferPool::Acquire(std::size_t count) {
    if (count * sizeof(T) >= retainMinimumBytes) {
        Pool& pool = Instance();
        std::lock_guard lock(pool.mutex);
        auto& list = std::get<Spares<T>>(pool.spares);
        auto best = list.end();
        // Best fit: spares of 5000, 3000 and 4000 elements asked for 2500 give the one of 3000,
        // leaving the larger ones for larger requests.
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->capacity() >= count && (best == list.end() || it->capacity() < best->capacity())) best = it;
        if (best != list.end()) {
            std::vector<T> buffer = std::move(*best);
            const void* data = buffer.data();
            list.erase(best);
            pool.bytes -= Bytes(buffer);
            std::erase(pool.order, data);
            return buffer;
        }
    }
    std::vector<T> buffer;
    buffer.reserve(count);
    return buffer;
}

template <class T>
void MeshBufferPool::Release(std::vector<T>&& buffer) noexcept {
    // Taken before the lock is declared, so it is destroyed after the unlock and memory that is
    // not kept is freed outside the lock.
    std::vector<T> taken = std::move(buffer);
    const std::size_t size = Bytes(taken);
    if (size < retainMinimumBytes || size > retainCeilingBytes / meshStreams) return;
    Pool& pool = Instance();
    const void* data = taken.data();
    std::lock_guard lock(pool.mutex);
    // Recorded before the bound is computed, so the bound is at least four times this buffer and
    // trimming can never drop the one just added.
    pool.recent[pool.nextRecent] = size;
    pool.nextRecent = (pool.nextRecent + 1) % recentReleases;
    const std::size_t bound = pool.Bound();
    const auto trim = [&] {
        while (pool.bytes > bound) {
            Drop(pool, pool.order.front());
            pool.order.pop_front();
        }
    };
    try {
        pool.order.push_back(data);
        std::get<Spares<T>>(pool.spares).push_back(std::move(taken));
    } catch (...) {
        // Out of memory: the buffer is simply freed.
        if (!pool.order.empty() && pool.order.back() == data) pool.order.pop_back();
        // Still trims, because the size recorded above may have overwritten a larger one and
        // lowered the bound.
        return trim();
    }
    pool.bytes += size;
    trim();
}

void MeshBufferPool::Clear() noexcept {
    Pool& pool = Instance();
    std::lock_guard lock(pool.mutex);
    std::apply([](auto&... lists) { (lists.clear(), ...); }, pool.spares);
    pool.order.clear();
    pool.bytes = 0;
    pool.recent.fill(0);
}

std::size_t MeshBufferPool::retainedBytes() noexcept {
    Pool& pool = Instance();
    std::lock_guard lock(pool.mutex);
    return pool.bytes;
}

std::size_t MeshBufferPool::retainBoundBytes() noexcept {
    Pool& pool = Instance();
    std::lock_guard lock(pool.mutex);
    return pool.Bound();
}

// The template bodies live in this source, so other sources can link only against these five
// element types. Each needs its own list in Pool::spares, which std::get finds by type.
template std::vector<std::byte> MeshBufferPool::Acquire(std::size_t);
template std::vector<std::uint32_t> MeshBufferPool::Acquire(std::size_t);
template std::vector<Vector2> MeshBufferPool::Acquire(std::size_t);
template std::vector<Vector3> MeshBufferPool::Acquire(std::size_t);
template std::vector<Color> MeshBufferPool::Acquire(std::size_t);
template void MeshBufferPool::Release(std::vector<std::byte>&&) noexcept;
template void MeshBufferPool::Release(std::vector<std::uint32_t>&&) noexcept;
template void MeshBufferPool::Release(std::vector<Vector2>&&) noexcept;
template void MeshBufferPool::Release(std::vector<Vector3>&&) noexcept;
template void MeshBufferPool::Release(std::vector<Color>&&) noexcept;

} // namespace Engine
