#include "engine/render/MeshBufferPool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

std::vector<Vector3> Buffer(std::size_t count) {
    std::vector<Vector3> buffer(count, Vector3::one);
    return buffer;
}

class MeshBufferPoolTest : public ::testing::Test {
protected:
    void SetUp() override { MeshBufferPool::Clear(); }
    void TearDown() override { MeshBufferPool::Clear(); }
};

TEST_F(MeshBufferPoolTest, HandsBackTheSmallestSpareThatFits) {
    auto small = Buffer(10'000), large = Buffer(40'000);
    const Vector3* smallData = small.data();
    MeshBufferPool::Release(std::move(large));
    MeshBufferPool::Release(std::move(small));
    const auto acquired = MeshBufferPool::Acquire<Vector3>(8'000);
    EXPECT_EQ(acquired.data(), smallData);
    EXPECT_GE(acquired.capacity(), 8'000u);
    // A spare of another element type is never handed out.
    EXPECT_EQ(MeshBufferPool::Acquire<Color>(1'000).capacity(), 1'000u);
    EXPECT_GE(MeshBufferPool::Acquire<Vector3>(50'000).capacity(), 50'000u);
    EXPECT_EQ(MeshBufferPool::retainedBytes(), 40'000 * sizeof(Vector3));
}

// Room for count elements, none of them written: the pool goes by capacity.
template <class T>
std::vector<T> Room(std::size_t count) {
    std::vector<T> buffer;
    buffer.reserve(count);
    return buffer;
}

TEST_F(MeshBufferPoolTest, KeepsNeitherTinyNorOversizedBuffers) {
    MeshBufferPool::Release(Buffer(MeshBufferPool::retainMinimumBytes / sizeof(Vector3) - 1));
    // Even the whole of a mesh of such buffers would pass the ceiling.
    MeshBufferPool::Release(
        Room<Vector3>(MeshBufferPool::retainCeilingBytes / MeshBufferPool::meshStreams / sizeof(Vector3) + 1));
    EXPECT_EQ(MeshBufferPool::retainedBytes(), 0u);
    EXPECT_EQ(MeshBufferPool::retainBoundBytes(), MeshBufferPool::retainLimitBytes);
}

// A mesh whose streams together pass the base bound is kept whole, so that rebuilding it maps no new memory; the
// bound falls back once enough smaller buffers have come and gone, and the big spares go first.
TEST_F(MeshBufferPoolTest, KeepsTheWholeOfALargeRecentMeshUntilSmallerOnesFollow) {
    const std::size_t stream = MeshBufferPool::retainLimitBytes / 2;
    std::vector<const void*> large;
    for (std::size_t k = 0; k < MeshBufferPool::meshStreams; ++k) {
        auto buffer = Room<std::byte>(stream);
        large.push_back(buffer.data());
        MeshBufferPool::Release(std::move(buffer));
    }
    EXPECT_EQ(MeshBufferPool::retainedBytes(), MeshBufferPool::meshStreams * stream);
    EXPECT_EQ(MeshBufferPool::retainBoundBytes(), MeshBufferPool::meshStreams * stream);

    const std::size_t small = MeshBufferPool::retainMinimumBytes;
    for (std::size_t k = 0; k < MeshBufferPool::recentReleases; ++k)
        MeshBufferPool::Release(Room<std::uint32_t>(small / sizeof(std::uint32_t)));
    EXPECT_EQ(MeshBufferPool::retainBoundBytes(), MeshBufferPool::retainLimitBytes);
    // What is left of the large mesh is its newest stream, beside every small buffer.
    EXPECT_EQ(MeshBufferPool::retainedBytes(), stream + MeshBufferPool::recentReleases * small);
    const auto newest = MeshBufferPool::Acquire<std::byte>(stream);
    EXPECT_EQ(newest.data(), large.back());
    EXPECT_EQ(MeshBufferPool::retainedBytes(), MeshBufferPool::recentReleases * small);
}

TEST_F(MeshBufferPoolTest, DropsTheOldestSparesOverTheBudget) {
    const std::size_t quarter = MeshBufferPool::retainLimitBytes / 4 / sizeof(std::uint32_t);
    std::vector<std::uint32_t> oldest(quarter);
    const std::uint32_t* oldestData = oldest.data();
    MeshBufferPool::Release(std::move(oldest));
    for (int i = 0; i < 4; ++i)
        MeshBufferPool::Release(std::vector<std::uint32_t>(quarter));
    EXPECT_LE(MeshBufferPool::retainedBytes(), MeshBufferPool::retainLimitBytes);
    EXPECT_EQ(MeshBufferPool::retainedBytes(), 4 * quarter * sizeof(std::uint32_t));
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(MeshBufferPool::Acquire<std::uint32_t>(quarter).data(), oldestData);
    EXPECT_EQ(MeshBufferPool::retainedBytes(), 0u);
}

// Resizing keeps the memory when it is large enough, and otherwise swaps in a spare that fits, leaving whatever
// the spare held (a writer that fills every element clears nothing).
TEST_F(MeshBufferPoolTest, ResizeSwapsInASpareOnlyWhenTheListIsTooSmall) {
    auto spare = Buffer(20'000);
    const Vector3* spareData = spare.data();
    MeshBufferPool::Release(std::move(spare));

    std::vector<Vector3> list = Buffer(5'000);
    const Vector3* own = list.data();
    MeshBufferPool::Resize(list, 3'000);
    EXPECT_EQ(list.data(), own);
    EXPECT_EQ(list.size(), 3'000u);

    MeshBufferPool::Resize(list, 12'000);
    EXPECT_EQ(list.data(), spareData);
    EXPECT_EQ(list.size(), 12'000u);
    EXPECT_EQ(list[11'999], Vector3::one);
    // The list's own buffer went back as a spare.
    EXPECT_EQ(MeshBufferPool::Acquire<Vector3>(4'000).data(), own);
}

} // namespace
} // namespace Engine
