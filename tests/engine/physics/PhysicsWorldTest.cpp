/*
 * Runs small scenes through the whole physics module and checks what game code would see:
 * positions, velocities, contact reports and query results. Tests build objects with the fixture's
 * helpers, let the headless runtime advance some frames, and then read the transforms and bodies
 * back. Sixty frames make one second, while physics moves in fixed steps of 0.02 s, so frame and
 * step counts differ and expected values are worked out from time. Contact reports are gathered by
 * a counting component placed on the object under test.
 */
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/MeshShapeCache.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Camera.hpp"
#include "tests/engine/physics/SlabMesh.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <array>
#include <thread>

namespace Engine {
namespace {

// Counts the reports its object receives.
class ContactCounter : public Component, public IContactListener {
public:
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    float lastRelativeSpeed = 0.f;
    Vector3 lastNormal;
    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnter;
        lastRelativeSpeed = c.relativeVelocity.magnitude();
        // A collision without contact points leaves the previous normal in place.
        if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    }
    void OnCollisionStay(const Collision&) override { ++collisionStay; }
    void OnCollisionExit(const Collision&) override { ++collisionExit; }
    void OnTriggerEnter(Collider&) override { ++triggerEnter; }
    void OnTriggerStay(Collider&) override { ++triggerStay; }
    void OnTriggerExit(Collider&) override { ++triggerExit; }
};

class PhysicsWorldTest : public Testing::HeadlessRuntimeTest {
protected:
    // With the default height of 1 the top face lies at y = 0, so a ball of radius 0.5 rests with
    // its centre at 0.5.
    SceneObject& Ground(const Vector3& size = Vector3(10, 1, 10)) {
        auto& ground = SceneObject::Create("Ground");
        ground.transform().position(Vector3(0, -0.5f, 0));
        ground.AddComponent<BoxCollider>().size = size;
        return ground;
    }
    PhysicsBody& Ball(const Vector3& at, float radius = 0.5f) {
        auto& ball = SceneObject::Create("Ball");
        ball.transform().position(at);
        ball.AddComponent<SphereCollider>().radius = radius;
        return ball.AddComponent<PhysicsBody>();
    }
};

TEST_F(PhysicsWorldTest, SphereDroppedOnBoxComesToRestOnIt) {
    Ground();
    auto& ball = Ball(Vector3(0, 3, 0));
    auto& counter = ball.sceneObject().AddComponent<ContactCounter>();
    // Three seconds: under one to fall, the rest for the ball to settle.
    StepFrames(180);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(ball.velocity().magnitude(), 0.05f);
    EXPECT_EQ(counter.collisionEnter, 1);
    EXPECT_GT(counter.collisionStay, 10);
    // Fell about 2.5 m before touching: about 7 m/s at impact, normal pointing up at the ball.
    EXPECT_NEAR(counter.lastRelativeSpeed, 7.f, 0.6f);
    EXPECT_GT(counter.lastNormal.y, 0.9f);
}

TEST_F(PhysicsWorldTest, GravityFollowsTheGlobalSettingAndTheBodyFlag) {
    Physics::gravity = Vector3(2, 0, 0);
    auto& pulled = Ball(Vector3(0, 5, 0));
    auto& free = Ball(Vector3(5, 5, 0));
    free.useGravity = false;
    StepFrames(60); // 50 steps of 0.02 s: v = 2 m/s, x = about 1 m
    EXPECT_NEAR(pulled.velocity().x, 2.f, 1e-3f);
    // Updating velocity before position gives 0.02 * 0.04 * (1 + 2 + ... + 50) = 1.02 m, inside
    // the tolerance though not exactly 1.
    EXPECT_NEAR(pulled.transform().position().x, 1.f, 0.03f);
    // The setting replaces gravity as a whole, so nothing pulls downwards any more.
    EXPECT_FLOAT_EQ(pulled.transform().position().y, 5.f);
    EXPECT_EQ(free.transform().position(), Vector3(5, 5, 0));
}

TEST_F(PhysicsWorldTest, VelocityChangeIgnoresMassAndImpulseDoesNot) {
    struct Case {
        ForceMode mode;
        float mass;
        float expected;
    };
    // An impulse is divided by the mass, 4 / 10 = 0.4 m/s, while a velocity change gives 4 m/s
    // whatever the mass.
    for (const Case c : {Case{ForceMode::VelocityChange, 1.f, 4.f}, Case{ForceMode::VelocityChange, 10.f, 4.f},
                         Case{ForceMode::Impulse, 1.f, 4.f}, Case{ForceMode::Impulse, 10.f, 0.4f}}) {
        auto& body = Ball(Vector3(0, 10, 0));
        body.useGravity = false;
        body.mass = c.mass;
        body.AddForce(Vector3(4, 0, 0), c.mode);
        StepFrames(6);
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode) << " mass " << c.mass;
        // The next case puts its ball at the same spot, so this one must be gone first.
        DestroyImmediate(body.sceneObject());
    }
}

TEST_F(PhysicsWorldTest, AccelerationBringsAVelocityToTargetInOneStep) {
    auto& body = Ball(Vector3(0, 10, 0));
    body.mass = 7.f;
    body.useGravity = false;
    // -3 / 0.02 is -150 m/s², which over a single step of 0.02 s gives -3 m/s. The force has to
    // act for one step only, since a second would double the speed, and the mass of 7 must not
    // matter.
    body.AddForce(Vector3(0, -3.f, 0) / Time::fixedDeltaTime(), ForceMode::Acceleration);
    StepFrames(2); // at least one fixed step
    EXPECT_NEAR(body.velocity().y, -3.f, 1e-3f);
}

TEST_F(PhysicsWorldTest, FrozenAxesDoNotMove) {
    auto& body = Ball(Vector3(0, 10, 0));
    body.constraints = RigidbodyConstraints::FreezePositionY;
    // Gravity stays on, so the frozen axis has to resist both the pull and the upward part of this
    // push. Along x the ball covers about 0.5 m in the half second.
    body.AddForce(Vector3(1, 1, 0), ForceMode::VelocityChange);
    StepFrames(30);
    EXPECT_FLOAT_EQ(body.transform().position().y, 10.f);
    EXPECT_GT(body.transform().position().x, 0.3f);
}

TEST_F(PhysicsWorldTest, TriggerReportsEnterOnceStayEachStepAndExitOnce) {
    auto& zone = SceneObject::Create("Zone");
    auto& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = Vector3(2, 2, 2);
    auto& zoneCounter = zone.AddComponent<ContactCounter>();
    auto& ball = Ball(Vector3(0, 0, -5), 0.25f);
    ball.useGravity = false;
    auto& ballCounter = ball.sceneObject().AddComponent<ContactCounter>();
    // The ball starts at z = -5 and touches the zone from z = -1.25 to 1.25; the 2.5 s simulated
    // take it to 7.5, well past the exit.
    ball.velocity(Vector3(0, 0, 5)); // crosses the 2 m zone plus its own size in 0.5 s
    StepFrames(150);
    EXPECT_EQ(zoneCounter.triggerEnter, 1);
    EXPECT_EQ(zoneCounter.triggerExit, 1);
    // Both sides of the overlap get their own reports, the zone as well as the ball.
    EXPECT_EQ(ballCounter.triggerEnter, 1);
    EXPECT_EQ(ballCounter.triggerExit, 1);
    // 2.5 m of overlap at 5 m/s is 25 steps; the first is the enter.
    EXPECT_NEAR(zoneCounter.triggerStay, 24, 2);
    EXPECT_EQ(zoneCounter.collisionEnter, 0);
    EXPECT_NEAR(ball.transform().position().z, 0.f + 5.f * 150.f / 60.f - 5.f, 0.1f); // a trigger does not stop it
}

TEST_F(PhysicsWorldTest, KinematicTriggerAgainstStaticColliderReports) {
    Ground();
    auto& sensor = SceneObject::Create("Sensor");
    sensor.transform().position(Vector3(0, 0.2f, 0));
    sensor.AddComponent<SphereCollider>().isTrigger = true;
    sensor.AddComponent<PhysicsBody>().isKinematic = true;
    auto& counter = sensor.AddComponent<ContactCounter>();
    int raised = 0;
    // The same event arrives by two routes, the listener component and the object's event list,
    // and each must deliver it once. Neither object is dynamic, so the overlap has to be noticed
    // without a body that physics moves.
    runtime().System<PhysicsWorld>().Events(sensor).onTriggerEnter.Add([&](Collider& other) {
        EXPECT_EQ(other.sceneObject().name(), "Ground");
        ++raised;
    });
    StepFrames(5);
    EXPECT_EQ(counter.triggerEnter, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_GT(counter.triggerStay, 0);
}

TEST_F(PhysicsWorldTest, SeparatedLayersNeverTouch) {
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the setting has no direction.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    auto& ground = Ground();
    ground.layer(8);
    // A centred collider, an off-centre one and two on one body each reach the simulation by another path.
    auto& centred = Ball(Vector3(-3, 2, 0));
    auto& offCentre = Ball(Vector3(-1, 2, 0));
    offCentre.GetComponent<SphereCollider>()->center = Vector3(0, 0.2f, 0);
    auto& twoColliders = Ball(Vector3(1, 2, 0));
    twoColliders.sceneObject().AddComponent<SphereCollider>().center = Vector3(0.3f, 0, 0);
    const std::array<PhysicsBody*, 3> through{&centred, &offCentre, &twoColliders};
    for (PhysicsBody* body : through) {
        body->sceneObject().layer(9);
        body->sceneObject().AddComponent<ContactCounter>();
    }
    // Keeps its default layer and lands on the same ground, which shows that the ground is still
    // solid for others.
    auto& resting = Ball(Vector3(3, 2, 0));
    StepFrames(90);
    for (PhysicsBody* body : through) {
        SCOPED_TRACE(body->transform().position().x);
        // 1.5 s of free fall is about 11 m, so a ball that passed through is far below -2 and one
        // that was held is still above 0.
        EXPECT_LT(body->transform().position().y, -2.f);
        EXPECT_EQ(body->sceneObject().GetComponent<ContactCounter>()->collisionEnter, 0);
    }
    EXPECT_NEAR(resting.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsWorldTest, DisabledColliderLeavesTheWorld) {
    auto& ground = Ground();
    auto& ball = Ball(Vector3(0, 2, 0));
    StepFrames(60);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    // The ball is already at rest here, so it must also start moving again once its support is
    // gone.
    ground.GetComponent<BoxCollider>()->enabled(false);
    StepFrames(30);
    EXPECT_LT(ball.transform().position().y, 0.f);
}

TEST_F(PhysicsWorldTest, BakedMeshColliderStopsAFallingBodyWithoutASecondBuild) {
    auto mesh = Testing::SlabMesh();
    // The thread gets the mesh's id and not the mesh itself. It is joined before the count is
    // read, so that count includes this bake and a later rise could only come from the collider
    // building its own shape.
    std::thread worker([id = mesh->GetInstanceID()] { EXPECT_TRUE(Physics::BakeMesh(id, false)); });
    worker.join();
    const auto bakes = MeshShapeCache::Instance().bakeCount();
    auto& slab = SceneObject::Create("Slab");
    auto& collider = slab.AddComponent<MeshCollider>();
    collider.cookingOptions = MeshColliderCookingOptions::None;
    collider.sharedMesh = mesh;
    // At x = z the ball meets the diagonal edge shared by the slab's two top triangles.
    auto& ball = Ball(Vector3(1, 3, 1));
    StepFrames(120);
    EXPECT_EQ(MeshShapeCache::Instance().bakeCount(), bakes);
    // The slab's top at 0.5 plus the radius of 0.5.
    EXPECT_NEAR(ball.transform().position().y, 1.f, 0.05f);
}

TEST_F(PhysicsWorldTest, BakedShapesDieWithTheirMesh) {
    auto mesh = Testing::SlabMesh();
    // Read before the reset, because the id has to outlast the mesh it names.
    const auto id = mesh->GetInstanceID();
    ASSERT_TRUE(Physics::BakeMesh(id, true));
    // Drops the reference held here; the id then no longer leads to a mesh, and baking reports
    // failure.
    mesh.reset();
    EXPECT_FALSE(Physics::BakeMesh(id, true));
}

TEST_F(PhysicsWorldTest, RaycastFromTheScreenCentreHitsWhatIsThere) {
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.tag("MainCamera");
    cameraObject.transform().position(Vector3(0, 10, 0));
    // Turned to look straight down at the target, whose top face is at y = 0.
    cameraObject.transform().rotation(Quaternion::Euler(90, 0, 0));
    auto& camera = cameraObject.AddComponent<Camera>();
    auto& target = Ground(Vector3(2, 1, 2));
    auto& beside = SceneObject::Create("Beside");
    beside.transform().position(Vector3(5, 3, 0));
    beside.AddComponent<BoxCollider>();
    const Ray ray = Camera::main()->ScreenPointToRay(Vector3(Screen::width() * 0.5f, Screen::height() * 0.5f, 0));
    const auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->sceneObject().name(), target.name());
    EXPECT_NEAR(hit->point.y, 0.f, 1e-3f);
    // The ray begins on the near plane and not at the camera, so the distance is shorter than 10
    // by that much.
    EXPECT_NEAR(hit->distance, 10.f - camera.nearClipPlane, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.f, 1e-4f);
    // Five metres end well above the target.
    EXPECT_FALSE(Physics::Raycast(ray, 5.f).has_value());
    // The mask leaves out layer 0, where these objects are as no layer was set.
    EXPECT_FALSE(Physics::Raycast(ray.origin, ray.direction, 100.f, ~(1 << 0)).has_value());
    target.GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_FALSE(Physics::Raycast(ray.origin, ray.direction, 100.f, Physics::AllLayers, QueryTriggerInteraction::Ignore)
                     .has_value());
    // A trigger still counts when the call does not ask to ignore it. The box beside lies at y =
    // 3, off this line.
    EXPECT_EQ(Physics::RaycastAll(Vector3(-10, 0, 0), Vector3::right).size(), 1u);
}

TEST_F(PhysicsWorldTest, OverlapSphereFindsTouchingCollidersOnly) {
    auto& near = SceneObject::Create("Near");
    near.AddComponent<BoxCollider>();
    auto& far = SceneObject::Create("Far");
    far.transform().position(Vector3(3, 0, 0));
    far.AddComponent<BoxCollider>();
    // Taking the boxes as 1 m wide, the near one ends at x = 0.5 and the far one begins at 2.5.
    // The sphere reaches from 0.4 to 2.0 and so touches only the first.
    const auto found = Physics::OverlapSphere(Vector3(1.2f, 0, 0), 0.8f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->sceneObject(), &near);
    EXPECT_EQ(Physics::OverlapSphere(Vector3(1.2f, 0, 0), 0.8f, ~(1 << 0)).size(), 0u);
    // From 0.3 to 2.7 the sphere reaches both.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(1.5f, 0, 0), 1.2f).size(), 2u);
}

TEST_F(PhysicsWorldTest, QueriesListCollidersInCreationOrderWhereverTheyLieInMemory) {
    // The later collider lies below the first in memory: it may take what a destroyed one gave back, and
    // allocators that file blocks by size put the smaller sphere lower.
    auto& freed = SceneObject::Create("Freed");
    freed.AddComponent<BoxCollider>();
    auto& first = SceneObject::Create("First");
    first.AddComponent<BoxCollider>();
    DestroyImmediate(freed);
    Step();
    auto& second = SceneObject::Create("Second");
    second.transform().position(Vector3(0.5f, 0, 0));
    second.AddComponent<SphereCollider>();
    const auto found = Physics::OverlapSphere(Vector3(0.25f, 0, 0), 0.5f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(&found[0]->sceneObject(), &first);
    EXPECT_EQ(&found[1]->sceneObject(), &second);
}

TEST_F(PhysicsWorldTest, ListenerThatDestroysObjectsMidReportDoesNotCrash) {
    struct Destroyer : Component, IContactListener {
        void OnCollisionEnter(const Collision& c) override {
            // The other object may already be gone, hence the null check. Destroying the own
            // object comes last, as nothing here may use this component or the collision
            // afterwards.
            if (SceneObject* other = c.sceneObject()) DestroyImmediate(*other);
            DestroyImmediate(sceneObject());
        }
    };
    Ground();
    Ball(Vector3(0, 1, 0)).sceneObject().AddComponent<Destroyer>();
    // Both balls fall from the same height and land in the same step, so the second report can
    // concern a ground that the first one has just destroyed.
    Ball(Vector3(3, 1, 0)).sceneObject().AddComponent<Destroyer>();
    StepFrames(60);
    EXPECT_EQ(runtime().Find("Ground"), nullptr);
}

TEST_F(PhysicsWorldTest, ChildCollidersMakeOneCompoundReportingToTheBody) {
    Ground();
    auto& root = SceneObject::Create("Root");
    root.transform().position(Vector3(0, 3, 0));
    auto& body = root.AddComponent<PhysicsBody>();
    auto& counter = root.AddComponent<ContactCounter>();
    auto& child = SceneObject::Create("Child");
    child.transform().SetParent(&root.transform(), false);
    child.transform().localPosition(Vector3(0, -1, 0));
    child.transform().localScale(Vector3(2, 2, 2));
    child.AddComponent<BoxCollider>().size = Vector3(0.5f, 0.5f, 0.5f);
    // The child has no body of its own, so its collider belongs to the parent's. The counter sits
    // on the root for the same reason: that is where the contacts must be reported.
    EXPECT_EQ(child.GetComponent<BoxCollider>()->attachedBody(), &body);
    StepFrames(150);
    // The scaled child box (1 m) rests on the ground, so its parent sits 1.5 m up.
    EXPECT_NEAR(root.transform().position().y, 1.5f, 0.05f);
    EXPECT_EQ(counter.collisionEnter, 1);
}

TEST_F(PhysicsWorldTest, KinematicBodyIsHeldAndMovesByRequest) {
    auto& body = Ball(Vector3(0, 5, 0));
    body.isKinematic = true;
    StepFrames(30);
    EXPECT_FLOAT_EQ(body.transform().position().y, 5.f);
    // Only a request: the body gets there in a fixed step, and two frames are long enough to
    // contain one.
    body.MovePosition(Vector3(1, 4, 0));
    StepFrames(2);
    EXPECT_EQ(body.transform().position(), Vector3(1, 4, 0));
    body.isKinematic = false;
    StepFrames(30);
    EXPECT_LT(body.transform().position().y, 4.f);
}

} // namespace
} // namespace Engine
