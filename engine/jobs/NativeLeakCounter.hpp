#pragma once
// Process-wide count of live native memory blocks, so tests can prove that every container released its memory.
// Each container holds one block (a list holds its header and, once it has capacity, its element buffer).

#include <cstdint>

namespace Engine {

class NativeLeakCounter {
public:
    // Blocks allocated and not yet freed.
    static std::int64_t Live() noexcept;
    // Bytes held by those blocks.
    static std::int64_t LiveBytes() noexcept;

private:
    friend class NativeMemory;
    static void Record(std::int64_t blocks, std::int64_t bytes) noexcept;
};

} // namespace Engine
