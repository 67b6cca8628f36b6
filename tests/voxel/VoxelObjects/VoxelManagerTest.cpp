/*
 * Checks the voxel manager in its two roles: handing out fragment instances from pools filled in
 * advance, and serving parsed voxel files from a cache. The pool tests set the pool list before
 * the manager is activated, take instances and step frames, since the refill happens frame by
 * frame. The cache tests load by path and model index and compare the copies they get with each
 * other and with the manager's own entry. The manager is reached through a single registered
 * instance, which outlives scene changes.
 */
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/VoxelTestScene.hpp"

#include "engine/assets/VoxWriter.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Transform.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using Engine::LogLevel;
using Engine::SceneObject;
using Krumbel::PooledFragments;
using Krumbel::VoxelManager;
namespace T = Krumbel::Testing;

class VoxelManagerTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    SceneObject& NewTemplate(const char* name) {
        SceneObject& made = runtime().CreateTemplateObject(name);
        // A position away from the origin, so that an instance which did not take over the
        // template's pose is noticed.
        made.transform().position({1, 2, 3});
        return made;
    }
    // Counts live instances, not list entries: a reference to a destroyed object stays in the list
    // but tests as false. Asking for a pool that does not exist throws, because of at.
    int Waiting(const VoxelManager& manager, std::size_t pool = 0) const {
        int live = 0;
        for (const auto& instance : manager.objectPool.at(pool).instances)
            live += instance ? 1 : 0;
        return live;
    }
};

// No frame is stepped, so the instances must exist as soon as the manager is placed. The first
// filling must not raise poolChanged, which stands for a refill still to be done.
TEST_F(VoxelManagerTest, PoolsFillAtCreationAsInactiveChildrenWithTheTemplatePose) {
    SceneObject& fragment = NewTemplate("Fragment");
    VoxelManager& manager = T::PlaceManager(runtime(), [&](VoxelManager& m) {
        m.fragmentPools = {PooledFragments{fragment, 3}};
    });
    ASSERT_EQ(manager.objectPool.size(), 1u);
    ASSERT_EQ(Waiting(manager), 3);
    for (const auto& instance : manager.objectPool[0].instances) {
        EXPECT_FALSE(instance->activeSelf());
        EXPECT_EQ(instance->transform().parent(), &manager.transform());
        EXPECT_EQ(instance->transform().position(), Engine::Vector3(1, 2, 3));
    }
    EXPECT_FALSE(manager.poolChanged);
}

// Takes come from the front of the list, which is why the front is read before each one. A taken
// instance is active and no longer a child of the manager. The fourth request finds the pool empty
// and must still get a new object, at the pose it passes.
TEST_F(VoxelManagerTest, TakesRefillOnePerFrameAndAnEmptyPoolGivesPlainInstances) {
    SceneObject& fragment = NewTemplate("Fragment");
    VoxelManager& manager = T::PlaceManager(runtime(), [&](VoxelManager& m) {
        m.fragmentPools = {PooledFragments{fragment, 3}};
    });
    std::vector<SceneObject*> pooled;
    for (int i = 0; i < 3; ++i) {
        const SceneObject* waiting = manager.objectPool[0].instances.front().Get();
        SceneObject& taken = manager.InstantiatePooled(fragment);
        EXPECT_EQ(&taken, waiting);
        EXPECT_TRUE(taken.activeSelf());
        EXPECT_EQ(taken.transform().parent(), nullptr);
        pooled.push_back(&taken);
    }
    SceneObject& plain = manager.InstantiatePooled(fragment, {4, 5, 6}, Engine::Quaternion::identity);
    EXPECT_EQ(std::find(pooled.begin(), pooled.end(), &plain), pooled.end());
    EXPECT_EQ(plain.transform().position(), Engine::Vector3(4, 5, 6));
    EXPECT_TRUE(manager.poolChanged);
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(Waiting(manager), frame);
    }
    // The pool is full after three frames. One more must not add a fourth instance, and by then
    // the flag has to be down, or the manager would go on checking its pools.
    Step();
    EXPECT_EQ(Waiting(manager), 3);
    EXPECT_FALSE(manager.poolChanged);
}

// A template without a pool must leave the pools of others alone: the flag stays down and both
// waiting instances remain.
TEST_F(VoxelManagerTest, UnlistedTemplateIsInstantiatedPlainlyWithoutRefill) {
    SceneObject& listed = NewTemplate("Listed");
    SceneObject& other = NewTemplate("Other");
    VoxelManager& manager = T::PlaceManager(runtime(), [&](VoxelManager& m) {
        m.fragmentPools = {PooledFragments{listed, 2}};
    });
    SceneObject& made = manager.InstantiatePooled(other);
    EXPECT_TRUE(made.activeSelf());
    EXPECT_FALSE(manager.poolChanged);
    EXPECT_EQ(Waiting(manager), 2);
}

// The entry with a count of 0 gets no pool, and the repeated template keeps its first count of 2
// with one warning. The child count confirms that the 5 instances of the repeated entry were not
// created and left lying about.
TEST_F(VoxelManagerTest, EntriesWithoutCountOrListedTwiceGetOnePoolEach) {
    SceneObject& fragment = NewTemplate("Fragment");
    SceneObject& none = NewTemplate("None");
    VoxelManager& manager = T::PlaceManager(runtime(), [&](VoxelManager& m) {
        m.fragmentPools = {PooledFragments{fragment, 2}, PooledFragments{none, 0}, PooledFragments{fragment, 5}};
    });
    ASSERT_EQ(manager.objectPool.size(), 1u);
    EXPECT_EQ(Waiting(manager), 2);
    EXPECT_EQ(manager.transform().childCount(), 2);
    EXPECT_EQ(log().Count(LogLevel::Warning, "listed more than once"), 1);
}

// Destroying the front instance leaves a dead reference at the head of the list. The take has to
// pass over it and return the second one.
TEST_F(VoxelManagerTest, DestroyedWaitingInstanceIsSkippedAndReplaced) {
    SceneObject& fragment = NewTemplate("Fragment");
    VoxelManager& manager = T::PlaceManager(runtime(), [&](VoxelManager& m) {
        m.fragmentPools = {PooledFragments{fragment, 2}};
    });
    Engine::DestroyImmediate(*manager.objectPool[0].instances.front());
    const SceneObject* second = manager.objectPool[0].instances.back().Get();
    SceneObject& taken = manager.InstantiatePooled(fragment);
    EXPECT_EQ(&taken, second);
    EXPECT_TRUE(taken.IsAlive());
    StepFrames(3);
    EXPECT_EQ(Waiting(manager), 2);
    // Compared with the live count above, this shows that the dead reference was removed and not
    // just left beside two new instances.
    EXPECT_EQ(manager.objectPool[0].instances.size(), 2u);
}

// The second manager is still there right after placement, so its empty pool list can be read; it
// disappears during the next frame. A weak reference is kept because second must not be used after
// that.
TEST_F(VoxelManagerTest, DuplicateManagerDiesWithoutPoolsAndTheFirstStaysRegistered) {
    SceneObject& fragment = NewTemplate("Fragment");
    const auto pools = [&](VoxelManager& m) { m.fragmentPools = {PooledFragments{fragment, 2}}; };
    VoxelManager& first = T::PlaceManager(runtime(), pools);
    VoxelManager& second = T::PlaceManager(runtime(), pools);
    Engine::Ref<SceneObject> secondObject(second.sceneObject());
    EXPECT_TRUE(second.objectPool.empty());
    EXPECT_EQ(second.transform().childCount(), 0);
    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(VoxelManager::Instance(), &first);
    EXPECT_EQ(Waiting(first), 2);
}

TEST_F(VoxelManagerTest, ManagerSurvivesSceneLoadsAndIsForgottenWhenDestroyed) {
    VoxelManager& manager = T::PlaceManager(runtime());
    runtime().CreateScene("Next");
    Step();
    ASSERT_EQ(VoxelManager::Instance(), &manager);
    // Destroy takes effect with the next step, so the registration is checked after it.
    Engine::Destroy(manager.sceneObject());
    Step();
    // Clearing the log here makes the count below cover just the one lookup that follows, which
    // reports the missing manager and returns null.
    log().Clear();
    EXPECT_EQ(VoxelManager::Instance(), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error, "There is no Voxel Manager in the scene!"), 1);
}

// Waiting instances are children of a manager that outlives the level. Once taken, they have to
// become roots of the active scene, or they would survive the level along with the manager.
TEST_F(VoxelManagerTest, PooledAndPlainInstancesAlikeBelongToTheLevelAndGoWithIt) {
    SceneObject& fragment = NewTemplate("Fragment");
    VoxelManager& manager = T::PlaceManager(runtime(), [&](VoxelManager& m) {
        m.fragmentPools = {PooledFragments{fragment, 4}};
    });
    const Engine::Scene level = runtime().GetActiveScene();
    // References instead of pointers, since the objects are destroyed by the scene change and must
    // still be testable afterwards.
    std::vector<Engine::Ref<SceneObject>> spawned;
    for (int i = 0; i < 7; ++i) {
        // The first four come from the pool, the rest are plain instances.
        SceneObject& made = manager.InstantiatePooled(fragment);
        const auto roots = runtime().RootsOf(level);
        EXPECT_NE(std::find(roots.begin(), roots.end(), &made), roots.end()) << "cube " << i;
        spawned.emplace_back(made);
    }
    runtime().SetBuildList({"VoxelDemo"});
    runtime().LoadScene("VoxelDemo");
    Step();
    for (std::size_t i = 0; i < spawned.size(); ++i)
        EXPECT_FALSE(spawned[i]) << "cube " << i;
    EXPECT_EQ(VoxelManager::Instance(), &manager);
}

class VoxelCacheTest : public Engine::Testing::HeadlessRuntimeTest {};

// Each load returns its own buffers for voxels and palette, so a caller may carve its copy freely.
// The second load adds no content of its own, and the third, made after the first copy was
// emptied, must still match it.
TEST_F(VoxelCacheTest, LoadsAreIndependentCopiesOfOneCachedParse) {
    VoxelManager& manager = T::PlaceManager(runtime());
    auto first = manager.LoadAndCacheVoxFile("Models/tower", 0);
    ASSERT_TRUE(first);
    ASSERT_EQ(manager.voxelCache.size(), 1u);
    auto second = manager.LoadAndCacheVoxFile("Models/tower", 0);
    ASSERT_TRUE(second);
    T::ExpectSameData(*first, *second);
    EXPECT_NE(first->voxels.data(), second->voxels.data());
    EXPECT_NE(first->palette.data(), second->palette.data());

    // Emptying one copy leaves the other and the cache as they were.
    const int before = second->GetActiveVoxelCount();
    for (int i = 0; i < first->voxels.Length(); ++i)
        first->voxels[i] = Krumbel::Voxel::emptyVoxel;
    EXPECT_EQ(second->GetActiveVoxelCount(), before);
    auto third = manager.LoadAndCacheVoxFile("Models/tower", 0);
    ASSERT_TRUE(third);
    T::ExpectSameData(*second, *third);
}

// The cached entry is emptied behind the manager's back. A hit with 0 active cells can then come
// only from the cache, as reading the file again would bring the cells back.
TEST_F(VoxelCacheTest, HitIsServedFromTheCacheNotTheFile) {
    VoxelManager& manager = T::PlaceManager(runtime());
    ASSERT_TRUE(manager.LoadAndCacheVoxFile("Models/tower", 0));
    auto& cached = manager.voxelCache.begin()->second;
    for (auto& cell : cached.voxels)
        cell = Krumbel::Voxel::emptyVoxel;
    auto hit = manager.LoadAndCacheVoxFile("Models/tower", 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->GetActiveVoxelCount(), 0);
}

// Both a missing file and a model index the file does not have return nothing and leave no entry.
// The failed index 3 must not get in the way of index 0 of the same path.
TEST_F(VoxelCacheTest, FailedParsesCacheNothingAndOtherPathsAreSeparateKeys) {
    VoxelManager& manager = T::PlaceManager(runtime());
    EXPECT_FALSE(manager.LoadAndCacheVoxFile("Models/missing", 0));
    EXPECT_FALSE(manager.LoadAndCacheVoxFile("Models/tower", 3));
    EXPECT_TRUE(manager.voxelCache.empty());
    ASSERT_TRUE(manager.LoadAndCacheVoxFile("Models/tower", 0));
    ASSERT_TRUE(manager.LoadAndCacheVoxFile("Models/arch", 0));
    EXPECT_EQ(manager.voxelCache.size(), 2u);
    EXPECT_EQ(manager.voxelCache.count({"Models/tower", 0}), 1u);
}

TEST_F(VoxelCacheTest, SamePathWithAnotherModelIndexIsItsOwnEntry) {
    // One file of two models of different sizes, packed as the application would be.
    Engine::VoxFile file;
    // The sizes and cell counts differ, so a mix-up of the two models is visible. The second and
    // third axes change places on loading: 2 x 3 x 4 in the file becomes a length of (2, 4, 3).
    file.models.push_back({2, 3, 4, {{0, 0, 0, 1}, {1, 2, 3, 1}}});
    file.models.push_back({5, 1, 1, {{4, 0, 0, 2}}});
    const std::filesystem::path archive = dataFolder() / "application.zip";
    T::WriteArchive(archive, {{"Models/pair.vox", Engine::VoxWriter::ToBytes(file)}});
    VoxelManager::SetApplicationArchive(archive);
    VoxelManager& manager = T::PlaceManager(runtime());

    struct Row {
        int index;
        Engine::Vector3Int length;
        int active;
    };
    for (int pass = 0; pass < 2; ++pass) // the second pass is served from the cache
        for (const Row row : {Row{0, {2, 4, 3}, 2}, Row{1, {5, 1, 1}, 1}}) {
            auto data = manager.LoadAndCacheVoxFile("Models/pair", row.index);
            ASSERT_TRUE(data) << "model " << row.index << " pass " << pass;
            EXPECT_EQ(data->length, row.length) << "model " << row.index << " pass " << pass;
            EXPECT_EQ(data->GetActiveVoxelCount(), row.active) << "model " << row.index << " pass " << pass;
        }
    // Four loads leave two entries, so the second pass added none and path and index together form
    // the key.
    EXPECT_EQ(manager.voxelCache.size(), 2u);
    EXPECT_EQ(manager.voxelCache.count({"Models/pair", 0}), 1u);
    EXPECT_EQ(manager.voxelCache.count({"Models/pair", 1}), 1u);
}

} // namespace
