/*
 * Checks that a job wrapper's release hook runs exactly once, whether disposal is asked for
 * explicitly, repeated, or left to the destructor. The test wrapper owns a native array, so the
 * leak counter confirms the release as well.
 */
#include "voxel/Scripts/Data/VoxelJob.hpp"

#include "engine/jobs/NativeArray.hpp"
#include "engine/jobs/NativeLeakCounter.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::NativeLeakCounter;

// A wrapper that owns one array and counts how often its release runs.
class CountingWrapper final : public Krumbel::VoxelJob {
public:
    explicit CountingWrapper(int& releases) : _releases(releases), _cells(64, Engine::Allocator::Persistent) {}
    // The call belongs in this destructor: once a base destructor runs, a virtual call no longer
    // reaches this class, and `_cells` is already gone.
    ~CountingWrapper() override { Dispose(); }

protected:
    void DisposeAll() noexcept override {
        ++_releases;
        _cells.Dispose();
    }

private:
    int& _releases;
    Engine::NativeArray<int> _cells;
};

TEST(VoxelJobTest, ReleaseRunsOnceWhicheverComesFirst) {
    const std::int64_t live = NativeLeakCounter::Live();
    int releases = 0;
    {
        CountingWrapper wrapper(releases);
        EXPECT_FALSE(wrapper.dataDisposed());
        wrapper.Dispose();
        EXPECT_TRUE(wrapper.dataDisposed());
        EXPECT_EQ(NativeLeakCounter::Live(), live);
        wrapper.Dispose();
    }
    EXPECT_EQ(releases, 1);

    releases = 0;
    {
        // Held through the base type, so the release also depends on the base destructor being
        // virtual.
        std::unique_ptr<Krumbel::VoxelJob> owned = std::make_unique<CountingWrapper>(releases);
        EXPECT_EQ(NativeLeakCounter::Live(), live + 1);
    }
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(NativeLeakCounter::Live(), live);
}

} // namespace
