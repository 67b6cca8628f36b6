#pragma once
// The one heap behind every native container: aligned blocks that never run constructors and are counted by
// NativeLeakCounter. Thread-safe, so jobs may grow lists on worker threads.

#include "engine/jobs/Allocator.hpp"

#include <cstddef>

namespace Engine {

class NativeMemory {
public:
    // Blocks this large get a mapping of their own, backed by huge pages where the system has them: the system heap
    // maps blocks of this size afresh anyway, so nothing is lost to reuse, and they fault in far fewer pages.
    static constexpr std::size_t mappedBlockBytes = std::size_t{32} << 20;
    static constexpr std::size_t hugePageBytes = std::size_t{2} << 20;

    // A block of count * size bytes (at least one byte, so that a zero-length container still counts as created);
    // zero-filled when asked. Throws std::invalid_argument for Allocator::None or a negative count, and
    // std::length_error when the size overflows.
    static void* Allocate(std::ptrdiff_t count, std::size_t size, std::size_t alignment, Allocator allocator,
                          NativeArrayOptions options);
    // Frees a block from Allocate; null is ignored.
    static void Free(void* block) noexcept;
    // Bytes of the live blocks that have mappings of their own, which the system heap's figures do not include.
    static std::size_t MappedBytes() noexcept;
};

} // namespace Engine
