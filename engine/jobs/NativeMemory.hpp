#pragma once
// The one heap behind every native container: aligned blocks that never run constructors and are counted by
// NativeLeakCounter. Thread-safe, so jobs may grow lists on worker threads.

#include "engine/jobs/Allocator.hpp"

#include <cstddef>

namespace Engine {

class NativeMemory {
public:
    // A block of count * size bytes (at least one byte, so that a zero-length container still counts as created);
    // zero-filled when asked. Throws std::invalid_argument for Allocator::None or a negative count, and
    // std::length_error when the size overflows.
    static void* Allocate(std::ptrdiff_t count, std::size_t size, std::size_t alignment, Allocator allocator,
                          NativeArrayOptions options);
    // Frees a block from Allocate; null is ignored.
    static void Free(void* block) noexcept;
};

} // namespace Engine
