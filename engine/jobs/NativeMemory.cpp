#include "engine/jobs/NativeMemory.hpp"

#include "engine/jobs/NativeLeakCounter.hpp"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace Engine {
namespace {

// Each block carries its size and alignment in front of the payload, so Free needs nothing but the pointer.
struct BlockHeader {
    std::size_t bytes;
    std::size_t alignment;
};

std::size_t HeaderSpace(std::size_t alignment) noexcept {
    return (sizeof(BlockHeader) + alignment - 1) / alignment * alignment;
}

} // namespace

void* NativeMemory::Allocate(std::ptrdiff_t count, std::size_t size, std::size_t alignment, Allocator allocator,
                             NativeArrayOptions options) {
    if (allocator == Allocator::None) throw std::invalid_argument("A native container needs an allocator");
    if (count < 0) throw std::invalid_argument("A native container cannot have a negative length");
    if (alignment < alignof(BlockHeader)) alignment = alignof(BlockHeader);
    const auto elements = static_cast<std::size_t>(count);
    const std::size_t header = HeaderSpace(alignment);
    if (size != 0 && elements > (std::numeric_limits<std::size_t>::max() - header) / size)
        throw std::length_error("Native allocation too large");
    std::size_t bytes = elements * size;
    if (bytes == 0) bytes = 1;

    auto* raw = static_cast<std::byte*>(::operator new (header + bytes, std::align_val_t{alignment}));
    auto* payload = raw + header;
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
    ::operator delete (payload - HeaderSpace(info.alignment), std::align_val_t{info.alignment});
}

} // namespace Engine
