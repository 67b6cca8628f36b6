#include "engine/jobs/NativeMemory.hpp"

#include "engine/jobs/NativeLeakCounter.hpp"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#define ENGINE_NATIVE_MAPPED_BLOCKS 1
#endif

namespace Engine {
namespace {

// Each block carries its size and alignment in front of the payload, so Free needs nothing but the pointer.
// A mapped block records alignment 0.
struct BlockHeader {
    std::size_t bytes;
    std::size_t alignment;
};

std::size_t HeaderSpace(std::size_t alignment) noexcept {
    return (sizeof(BlockHeader) + alignment - 1) / alignment * alignment;
}

#if ENGINE_NATIVE_MAPPED_BLOCKS
std::size_t PageBytes() noexcept {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t RoundUp(std::size_t value, std::size_t step) noexcept {
    return (value + step - 1) / step * step;
}

std::atomic<std::size_t> mappedBytes{0};

// The header has a page of its own in front of the payload, which starts on a huge-page boundary and is asked to be
// backed by huge pages: the block faults in a few large zeroed pages instead of thousands of small ones.
std::byte* MapBlock(std::size_t bytes) {
    const std::size_t page = PageBytes();
    const std::size_t payload = RoundUp(bytes, page);
    const std::size_t total = page + payload + NativeMemory::hugePageBytes;
    void* mapped = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* base = static_cast<std::byte*>(mapped);
    const auto start = reinterpret_cast<std::uintptr_t>(base) + page;
    auto* data = reinterpret_cast<std::byte*>(RoundUp(start, NativeMemory::hugePageBytes));
    std::byte* const head = data - page;
    std::byte* const tail = data + payload;
    if (head > base) munmap(base, static_cast<std::size_t>(head - base));
    if (base + total > tail) munmap(tail, static_cast<std::size_t>(base + total - tail));
#ifdef MADV_HUGEPAGE
    // Only advice: without huge pages the block is simply backed by small ones.
    madvise(data, payload, MADV_HUGEPAGE);
#endif
    mappedBytes += bytes;
    return data;
}

void UnmapBlock(std::byte* data, std::size_t bytes) noexcept {
    const std::size_t page = PageBytes();
    munmap(data - page, page + RoundUp(bytes, page));
    mappedBytes -= bytes;
}
#endif

} // namespace

void* NativeMemory::Allocate(std::ptrdiff_t count, std::size_t size, std::size_t alignment, Allocator allocator,
                             NativeArrayOptions options) {
    if (allocator == Allocator::None) throw std::invalid_argument("A native container needs an allocator");
    if (count < 0) throw std::invalid_argument("A native container cannot have a negative length");
    if (alignment < alignof(BlockHeader)) alignment = alignof(BlockHeader);
    const auto elements = static_cast<std::size_t>(count);
    const std::size_t header = HeaderSpace(alignment);
    if (size != 0 && elements > (std::numeric_limits<std::size_t>::max() - header - hugePageBytes) / size)
        throw std::length_error("Native allocation too large");
    std::size_t bytes = elements * size;
    if (bytes == 0) bytes = 1;

    std::byte* payload;
#if ENGINE_NATIVE_MAPPED_BLOCKS
    if (bytes >= mappedBlockBytes && alignment <= hugePageBytes) {
        // Fresh mappings are zero-filled already.
        payload = MapBlock(bytes);
        alignment = 0;
        options = NativeArrayOptions::UninitializedMemory;
    } else
#endif
    {
        payload = static_cast<std::byte*>(::operator new (header + bytes, std::align_val_t{alignment})) + header;
    }
    *reinterpret_cast<BlockHeader*>(payload - sizeof(BlockHeader)) = {bytes, alignment};
    if (options == NativeArrayOptions::ClearMemory) std::memset(payload, 0, bytes);
    NativeLeakCounter::Record(1, static_cast<std::int64_t>(bytes));
    return payload;
}

void NativeMemory::Free(void* block) noexcept {
    if (!block) return;
    auto* payload = static_cast<std::byte*>(block);
    const BlockHeader info = *reinterpret_cast<BlockHeader*>(payload - sizeof(BlockHeader));
    NativeLeakCounter::Record(-1, -static_cast<std::int64_t>(info.bytes));
#if ENGINE_NATIVE_MAPPED_BLOCKS
    if (info.alignment == 0) return UnmapBlock(payload, info.bytes);
#endif
    ::operator delete (payload - HeaderSpace(info.alignment), std::align_val_t{info.alignment});
}

std::size_t NativeMemory::MappedBytes() noexcept {
#if ENGINE_NATIVE_MAPPED_BLOCKS
    return mappedBytes;
#else
    return 0;
#endif
}

} // namespace Engine
