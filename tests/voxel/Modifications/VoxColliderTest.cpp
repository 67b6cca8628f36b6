/*
 * Checks how a collision becomes a destruction request on the voxel object that was hit. Most
 * tests skip physics: Report builds a Collision by hand, OnCollisionEnter receives it, and the rig
 * records the request, whose type, range, start and end are then compared. Target blocks the
 * carving so that its object stays whole while requests are still recorded. The last test lifts
 * that block and lets a real ball fall, covering the path from the physics world to removed
 * voxels.
 */
#include "voxel/Scripts/Modifications/VoxCollider.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/DestructibleRig.hpp"

#include "engine/jobs/JobExecutorScope.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Engine::Collision;
using Engine::Vector3;
using Krumbel::DestructionType;
using Krumbel::VoxCollider;
using Krumbel::Testing::Box;
using Krumbel::Testing::DestructibleRig;

class VoxColliderTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};
    // Differs on each axis, so a swapped or dropped coordinate shows up in the request's start.
    const Vector3 point{1.f, 2.f, 3.f};
    const Vector3 normal{0.f, 1.f, 0.f};

    VoxCollider& Hitter() { return Engine::SceneObject::Create("Hitter").AddComponent<VoxCollider>(); }
    DestructibleRig& Target(float voxelSize = 1.f) {
        // A new rig per call means an empty request list, so requests.front() in a loop belongs to
        // the current case. References from an earlier Target call end here.
        _rig = std::make_unique<DestructibleRig>(runtime(), false,
                                                 [&](DestructibleRig& r) { r.voxel->objectScale = voxelSize; });
        _rig->voxel->AssignVoxelData(Box({4, 4, 4}), false);
        // Requests are refused but still recorded, which leaves the cells untouched between
        // several hits on one target.
        _rig->blockAll = true;
        StepFrames(3);
        return *_rig;
    }
    // A report as the physics world makes it for the hitter, the other side being `other`.
    Collision Report(Engine::SceneObject& other, float speed, bool withContact = true) const {
        Collision collision;
        collision.otherObject = other.ref();
        // An object without a collider of its own leaves otherCollider unset; otherObject is
        // filled in either way.
        if (auto* collider = other.GetComponent<Engine::Collider>())
            collision.otherCollider = Engine::Ref<Engine::Collider>(collider);
        // Only the length matters as the collision speed; the direction is straight down, against
        // the contact normal.
        collision.relativeVelocity = Vector3(0.f, -speed, 0.f);
        if (withContact) {
            Engine::ContactPoint contact;
            contact.point = point;
            contact.normal = normal;
            // The second contact is a default one. Since the tests expect the request to start at
            // `point`, the first contact has to be the one used.
            collision.contacts = {contact, Engine::ContactPoint{}};
        }
        return collision;
    }

private:
    std::unique_ptr<DestructibleRig> _rig;
};

TEST_F(VoxColliderTest, RequestIsSizedByTheSettingsAndTheCollisionSpeed) {
    struct Case {
        float speed;
        bool useRelativeVelocity;
        bool useObjScale;
        float voxelSize;
        DestructionType type;
        std::optional<float> range; // none: no request
    };
    // A speed of 1 is just enough for a request and 0.9 is not. The plain range is 10. With
    // relative velocity, speeds 5 and 20 give ranges 5 and 20. With object scale the range is
    // divided by the voxel size: 10 / 0.1 = 100, and 5 / 0.5 = 10 when both settings apply.
    const Case cases[] = {
        {0.9f, false, false, 1.f, DestructionType::Sphere, std::nullopt},
        {1.f, false, false, 1.f, DestructionType::Sphere, 10.f},
        {5.f, false, false, 1.f, DestructionType::Sphere, 10.f},
        {5.f, true, false, 1.f, DestructionType::Sphere, 5.f},
        {20.f, true, false, 1.f, DestructionType::Cube, 20.f},
        {5.f, false, true, 0.1f, DestructionType::Sphere, 100.f},
        {5.f, true, true, 0.5f, DestructionType::Line, 10.f},
    };
    for (const Case& c : cases) {
        DestructibleRig& target = Target(c.voxelSize);
        VoxCollider& hitter = Hitter();
        hitter.useRelativeVelocity = c.useRelativeVelocity;
        hitter.useObjScale = c.useObjScale;
        hitter.destructionType = c.type;
        hitter.OnCollisionEnter(Report(*target.holder, c.speed));
        // Too slow a hit must leave the list empty, and there is then no request to compare.
        if (!c.range) {
            EXPECT_TRUE(target.requests.empty()) << c.speed;
            continue;
        }
        ASSERT_EQ(target.requests.size(), 1u) << c.speed;
        const Krumbel::DestructionData& request = target.requests.front();
        EXPECT_EQ(request.destructionType, c.type);
        EXPECT_NEAR(request.range, *c.range, 1e-3f);
        EXPECT_EQ(request.start, point);
        // The end lies `range` units into the surface, against the normal. For range 10 that is
        // (1, 2, 3) - (0, 10, 0) = (1, -8, 3).
        EXPECT_LT(Vector3::Distance(request.end, point - normal * *c.range), 1e-3f);
    }
}

TEST_F(VoxColliderTest, FindsTheObjectAboveTheHitColliderAndIgnoresOthers) {
    DestructibleRig& target = Target();
    VoxCollider& hitter = Hitter();
    // The collider sits on the mesh holder, a child of the voxel object.
    hitter.OnCollisionEnter(Report(*target.holder, 5.f));
    // A hit reported on the voxel object itself works as well as one on its child, so the search
    // begins at the hit object and goes upwards.
    hitter.OnCollisionEnter(Report(*target.object, 5.f));
    EXPECT_EQ(target.requests.size(), 2u);

    // Has a collider but no voxel object. Such a hit is ordinary, so it must pass without a
    // request or a logged error.
    Engine::SceneObject& ground = Engine::SceneObject::Create("Ground");
    ground.AddComponent<Engine::BoxCollider>();
    hitter.OnCollisionEnter(Report(ground, 5.f));
    EXPECT_EQ(target.requests.size(), 2u);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(VoxColliderTest, AReportWithoutContactPointsCarvesNothing) {
    DestructibleRig& target = Target();
    Hitter().OnCollisionEnter(Report(*target.holder, 5.f, false));
    EXPECT_TRUE(target.requests.empty());
}

TEST_F(VoxColliderTest, AnObjectWithoutCellsIsNotAsked) {
    // No data is ever assigned to this rig, so the voxel object exists without cells.
    DestructibleRig target(runtime(), false,
                           [](DestructibleRig& r) { r.voxel->scaleType = Krumbel::ScaleType::Units; });
    StepFrames(2);
    VoxCollider& hitter = Hitter();
    // Brings the voxel size into the range. The object has no cells to offer, and the hit must end
    // without a request and without a "voxel data" error.
    hitter.useObjScale = true;
    hitter.OnCollisionEnter(Report(*target.holder, 5.f));
    EXPECT_TRUE(target.requests.empty());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "voxel data"), 0);
}

TEST_F(VoxColliderTest, ABodyFallingOntoTheObjectCarvesIt) {
    DestructibleRig& target = Target();
    // Target sets the block for the other tests; here the request has to go through for the voxel
    // count to fall.
    target.blockAll = false;
    Engine::SceneObject& ball = Engine::SceneObject::Create("Ball");
    ball.transform().position({0.f, 6.f, 0.f});
    ball.AddComponent<Engine::SphereCollider>().radius = 0.5f;
    ball.AddComponent<Engine::PhysicsBody>();
    VoxCollider& hitter = ball.AddComponent<VoxCollider>();
    hitter.destructionRadius = 2.f;
    const int before = target.voxel->ActiveVoxelCount();
    // Real simulation: the ball starts at y = 6 and needs time to drop onto the object, and it may
    // hit more than once.
    runtime().StepSeconds(2.f);
    ASSERT_FALSE(target.requests.empty());
    // The range equals the configured radius whatever speed the ball reached, so by default
    // velocity does not scale it.
    EXPECT_FLOAT_EQ(target.requests.front().range, 2.f);
    EXPECT_LT(target.voxel->ActiveVoxelCount(), before);
}

} // namespace
