/*
 * Checks that a collision mesh baked in a job reaches its collider only when FinishBaking is
 * called, and only if both still exist. BakeCollider records the mesh and the collider's settings
 * and starts the job; FinishBaking then assigns the mesh. The other tests step in between the two
 * calls by destroying an object, starting another bake or discarding the work.
 */
#include "voxel/Scripts/Jobs/ColliderBaker/ColliderBaker.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/physics/MeshShapeCache.hpp"
#include "engine/physics/Physics.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::Mesh;
using Engine::MeshCollider;
using Krumbel::ColliderBaker;

// Two triangles that share the diagonal from corner 0 to corner 2. Each call makes a new mesh, so
// tests can tell two quads apart by pointer.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    mesh->triangles(indices);
    return mesh;
}

class ColliderBakerTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Bakes run on the thread pool, so FinishBaking has to cope with a job that may still be
    // running.
    Engine::JobExecutorScope pooledJobs{Engine::ExecutorKind::ThreadPool};
    MeshCollider& NewCollider(bool convex) {
        auto& collider = Engine::SceneObject::Create("Collider").AddComponent<MeshCollider>();
        collider.convex = convex;
        return collider;
    }
};

TEST_F(ColliderBakerTest, FinishedBakeGivesTheColliderItsMeshWithTheColliderSettings) {
    for (const bool convex : {false, true}) {
        MeshCollider& collider = NewCollider(convex);
        auto mesh = Quad();
        ColliderBaker baker;
        // The cache is shared by the whole process, so the test compares with the count at this
        // point and not with a fixed number.
        const std::size_t bakes = Engine::MeshShapeCache::Instance().bakeCount();
        baker.BakeCollider(&collider, mesh);
        EXPECT_EQ(baker.bakeJob.bakeInfo.InstanceID, mesh->GetInstanceID());
        EXPECT_EQ(baker.bakeJob.bakeInfo.Convex, convex ? 1 : 0);
        EXPECT_EQ(baker.bakeJob.bakeInfo.CookingOptions, collider.cookingOptions);
        // Between the two calls the collider has no mesh; it must not see one whose bake is
        // unfinished.
        EXPECT_EQ(collider.sharedMesh, nullptr);
        baker.FinishBaking();
        EXPECT_TRUE(baker.isCompleted());
        EXPECT_EQ(collider.sharedMesh, mesh);
        // The shape was built by the job; the collider takes it as it is when physics next looks.
        EXPECT_EQ(Engine::MeshShapeCache::Instance().bakeCount(), bakes + 1) << "convex " << convex;
        Engine::Physics::SyncTransforms();
        EXPECT_EQ(Engine::MeshShapeCache::Instance().bakeCount(), bakes + 1) << "convex " << convex;
    }
}

TEST_F(ColliderBakerTest, DestroyedMeshOrColliderIsNeverAssigned) {
    MeshCollider& collider = NewCollider(false);
    ColliderBaker baker;
    auto mesh = Quad();
    baker.BakeCollider(&collider, mesh);
    // The mesh goes away while its bake is pending, so finishing must leave the collider empty.
    Engine::DestroyImmediate(*mesh);
    baker.FinishBaking();
    EXPECT_EQ(collider.sharedMesh, nullptr);

    MeshCollider& gone = NewCollider(false);
    Engine::Ref<MeshCollider> goneRef(gone);
    // The same baker is used again after the dropped bake. This time the collider disappears, and
    // finishing must not write to it.
    baker.BakeCollider(&gone, Quad());
    Engine::DestroyImmediate(gone.sceneObject());
    baker.FinishBaking();
    EXPECT_FALSE(goneRef);
}

TEST_F(ColliderBakerTest, BakeWithoutMeshForgetsTheEarlierOne) {
    MeshCollider& collider = NewCollider(false);
    ColliderBaker baker;
    baker.BakeCollider(&collider, Quad());
    // A bake without a mesh replaces the pending one, so the earlier quad must not turn up at the
    // finish.
    baker.BakeCollider(&collider, nullptr);
    baker.FinishBaking();
    EXPECT_EQ(collider.sharedMesh, nullptr);
}

TEST_F(ColliderBakerTest, DiscardedBakeLeavesTheColliderAlone) {
    MeshCollider& collider = NewCollider(false);
    ColliderBaker baker;
    baker.BakeCollider(&collider, Quad());
    // After disposal the baker counts as completed, and a later FinishBaking has nothing left to
    // assign.
    baker.DisposeAll();
    EXPECT_TRUE(baker.isCompleted());
    baker.FinishBaking();
    EXPECT_EQ(collider.sharedMesh, nullptr);
}

TEST_F(ColliderBakerTest, NewBakeSupersedesTheOneInFlight) {
    MeshCollider& collider = NewCollider(false);
    ColliderBaker baker;
    auto older = Quad();
    auto newer = Quad();
    baker.BakeCollider(&collider, older);
    // Started before the first bake is finished; only the mesh of the later call may reach the
    // collider.
    baker.BakeCollider(&collider, newer);
    baker.FinishBaking();
    EXPECT_EQ(collider.sharedMesh, newer);
}

} // namespace
