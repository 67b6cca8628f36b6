/*
 * Checks where native blocks get their memory: large ones from a mapping of their own, small ones
 * from the heap. Most tests allocate through NativeArray and compare the mapped bytes, and for
 * large blocks the leak counter too, with values read beforehand. The huge-page test allocates
 * directly and looks the addresses up in /proc/self/smaps, which ties it to Linux.
 */
#include "engine/jobs/NativeMemory.hpp"
#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Engine::Allocator;
using Engine::NativeArray;
using Engine::NativeArrayOptions;
using Engine::NativeLeakCounter;
using Engine::NativeMemory;

// The line of /proc/self/smaps that starts the mapping holding the address, and the flags of that mapping; empty
// when no mapping holds it.
struct Mapping {
    std::string range;
    std::string flags;
};

// Reads smaps from top to bottom. A header line with an address range opens each mapping and
// attribute lines follow it, so inside remembers whether the current attributes belong to the
// mapping that holds the address. The address is only compared, not dereferenced, so one that was
// already freed may be passed.
Mapping MappingOf(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    Mapping found;
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t begin = 0, end = 0;
        char dash = 0;
        std::istringstream head(line);
        // Tells headers from attributes. In a header such as "7f00-7f10 rw-p 00000000 00:00 0" the
        // first colon comes after the first space; in "Size: 4 kB" it comes before.
        if (head >> std::hex >> begin >> dash >> end && dash == '-' && line.find(':') > line.find(' ')) {
            // The end is exclusive: an address equal to it belongs to the next mapping, if any.
            // Resetting inside at every header keeps a later mapping's flags from being taken.
            inside = begin <= at && at < end;
            if (inside) found.range = line;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            found.flags = line;
        }
    }
    return found;
}

// Compares in pieces of 1 MiB against one shared block of zeros, so no buffer as large as the
// tested block is needed. The last piece is cut to the bytes that remain.
bool AllZero(const std::byte* bytes, std::size_t count) {
    static const std::vector<std::byte> zeros(std::size_t{1} << 20);
    for (std::size_t at = 0; at < count; at += zeros.size())
        if (std::memcmp(bytes + at, zeros.data(), std::min(zeros.size(), count - at)) != 0) return false;
    return true;
}

// Past the mappedBlockBytes threshold, so the tests below expect a mapping and not the heap.
constexpr int largeLength = static_cast<int>(NativeMemory::mappedBlockBytes) + 12'345;

// A block large enough for a mapping of its own is zero-filled when asked, starts on a huge-page boundary, holds
// what is written up to its last byte, and is counted like any other block.
TEST(NativeMemoryTest, LargeBlockIsAlignedZeroedAndCounted) {
    const std::int64_t blocks = NativeLeakCounter::Live(), bytes = NativeLeakCounter::LiveBytes();
    const std::size_t mapped = NativeMemory::MappedBytes();
    {
        NativeArray<std::byte> large(largeLength, Allocator::Persistent);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large.data()) % NativeMemory::hugePageBytes, 0u);
        EXPECT_TRUE(AllZero(large.data(), static_cast<std::size_t>(largeLength)));
        large[0] = std::byte{7};
        large[largeLength - 1] = std::byte{9};
        EXPECT_EQ(large[0], std::byte{7});
        EXPECT_EQ(large[largeLength - 1], std::byte{9});
        EXPECT_EQ(NativeLeakCounter::Live(), blocks + 1);
        // Both byte counters grow by the length asked for, with no rounding to pages and no header
        // included.
        EXPECT_EQ(NativeLeakCounter::LiveBytes(), bytes + largeLength);
        EXPECT_EQ(NativeMemory::MappedBytes(), mapped + static_cast<std::size_t>(largeLength));
    }
    EXPECT_EQ(NativeLeakCounter::Live(), blocks);
    EXPECT_EQ(NativeLeakCounter::LiveBytes(), bytes);
    EXPECT_EQ(NativeMemory::MappedBytes(), mapped);
}

TEST(NativeMemoryTest, LargeBlockOfWideElementsKeepsTheirAlignmentAndValues) {
    struct alignas(64) Wide {
        std::uint64_t lanes[8];
    };
    // The division rounds down, so the 3 extra elements make sure the block ends up above the
    // threshold.
    const int length = static_cast<int>(NativeMemory::mappedBlockBytes / sizeof(Wide)) + 3;
    NativeArray<Wide> wide(length, Allocator::TempJob, NativeArrayOptions::UninitializedMemory);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.data()) % alignof(Wide), 0u);
    // Lane 7 holds the last 8 bytes of a 64-byte element, so the write at length - 1 reaches the
    // very end of the array.
    for (int k : {0, length / 2, length - 1})
        wide[k].lanes[7] = static_cast<std::uint64_t>(k);
    for (int k : {0, length / 2, length - 1})
        EXPECT_EQ(wide[k].lanes[7], static_cast<std::uint64_t>(k));
}

// The mapping asks for huge pages and is gone once the block is freed, header page included.
TEST(NativeMemoryTest, LargeBlockMappingAsksForHugePagesAndIsUnmappedWhenFreed) {
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "the system has no transparent huge pages";
    // Allocated without a NativeArray so that the test picks the moment of freeing and can still
    // look the old addresses up afterwards.
    auto* block = static_cast<std::byte*>(
        NativeMemory::Allocate(largeLength, 1, 1, Allocator::Persistent, NativeArrayOptions::UninitializedMemory));
    const Mapping mapping = MappingOf(block);
    ASSERT_FALSE(mapping.range.empty());
    // The kernel lists "hg" among the flags of a mapping that was advised to use huge pages.
    EXPECT_NE(mapping.flags.find(" hg"), std::string::npos) << mapping.flags;
    EXPECT_FALSE(MappingOf(block - 1).range.empty());
    NativeMemory::Free(block);
    EXPECT_TRUE(MappingOf(block).range.empty());
    EXPECT_TRUE(MappingOf(block - 1).range.empty());
    EXPECT_TRUE(MappingOf(block + largeLength - 1).range.empty());
}

TEST(NativeMemoryTest, SmallBlocksComeFromTheHeap) {
    const std::size_t mapped = NativeMemory::MappedBytes();
    NativeArray<int> small(1000, Allocator::Temp);
    EXPECT_EQ(NativeMemory::MappedBytes(), mapped);
}

} // namespace
