// Boxes against a triangle mesh collider: how they land, rest, get pushed out and report their contacts.
#include "engine/physics/BoxMeshCollision.hpp"

#include "engine/core/Quaternion.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/render/Mesh.hpp"
#include "tests/engine/physics/SlabMesh.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Engine {
namespace {

// Counts the enter events and keeps the contacts of the latest enter or stay. Separation is not
// handled, so the last contacts remain after the objects part.
class ContactRecorder : public Component, public IContactListener {
public:
    int enters = 0;
    std::vector<ContactPoint> contacts;
    void OnCollisionEnter(const Collision& collision) override {
        ++enters;
        contacts = collision.contacts;
    }
    void OnCollisionStay(const Collision& collision) override { contacts = collision.contacts; }
};

class BoxMeshCollisionTest : public Testing::HeadlessRuntimeTest {
protected:
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        runtime().CreateScene("Boxes");
    }
    // The scale goes on the transform and not into the mesh, so the collider has to apply it. The
    // cooking options are set before the mesh, so they are in place when the collider receives it.
    SceneObject& Slab(float scale = 1.f) {
        auto& slab = SceneObject::Create("Slab");
        slab.transform().localScale(Vector3(scale, scale, scale));
        auto& collider = slab.AddComponent<MeshCollider>();
        collider.cookingOptions = MeshColliderCookingOptions::None;
        _mesh = Testing::SlabMesh();
        collider.sharedMesh = _mesh;
        return slab;
    }
    // The size is the full edge length: the default 0.5 reaches 0.25 from the centre. The pose is
    // set before the collider and body are added, so the body starts there.
    PhysicsBody& Box(const Vector3& at, const Quaternion& rotation = Quaternion::identity, float size = 0.5f) {
        auto& box = SceneObject::Create("Box");
        box.transform().SetPositionAndRotation(at, rotation);
        box.AddComponent<BoxCollider>().size = Vector3(size, size, size);
        return box.AddComponent<PhysicsBody>();
    }

private:
    // Keeps the slab's mesh alive until the next call of Slab or the end of the fixture.
    std::shared_ptr<Mesh> _mesh;
};

struct LandingCase {
    const char* name;
    Vector3 start;
    Vector3 euler;
    float slabScale;
    // The slab's top, 0.5 times its scale, plus the box's half size of 0.25: 0.75 at scale 1, and
    // 0.25 + 0.25 = 0.5 at scale 0.5.
    float restHeight; // of the box's centre
    bool boxFirst;    // the pair's order in the simulation follows the order the two were made in
};

TEST_F(BoxMeshCollisionTest, FallingBoxesComeToRestOnTheTopFace) {
    // The sunk case starts with its bottom at 0.6 - 0.25 = 0.35, so the box has to be pushed up by
    // 0.15 to reach its resting height.
    const LandingCase cases[] = {
        {"flat", {0.3f, 2.f, -0.4f}, {0, 0, 0}, 1.f, 0.75f, false},
        {"flat, the box made first", {0.3f, 2.f, -0.4f}, {0, 0, 0}, 1.f, 0.75f, true},
        {"on an edge, falls over", {0.f, 2.f, 0.f}, {0, 0, 40}, 1.f, 0.75f, false},
        {"corner first", {0.5f, 2.f, 0.5f}, {35, 0, 30}, 1.f, 0.75f, false},
        {"corner first, the box made first", {0.5f, 2.f, 0.5f}, {35, 0, 30}, 1.f, 0.75f, true},
        {"over a seam between triangles", {0.f, 1.5f, 0.f}, {0, 45, 0}, 1.f, 0.75f, false},
        {"on a scaled mesh", {0.f, 2.f, 0.f}, {0, 0, 0}, 0.5f, 0.5f, false},
        {"started half sunk in", {0.f, 0.6f, 0.f}, {0, 0, 0}, 1.f, 0.75f, false},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new runtime, so no slab or box of an earlier case is in the way. The
        // scene made in SetUp has to be created again for the same reason.
        RestartRuntime();
        runtime().CreateScene("Boxes");
        PhysicsBody* box = nullptr;
        if (c.boxFirst) box = &Box(c.start, Quaternion::Euler(c.euler));
        Slab(c.slabScale);
        if (!c.boxFirst) box = &Box(c.start, Quaternion::Euler(c.euler));
        StepFrames(240);
        EXPECT_NEAR(box->transform().position().y, c.restHeight, 0.03f);
        EXPECT_LT(box->velocity().magnitude(), 0.05f);
        // At rest on a face: one box axis stands straight up.
        const Vector3 up = box->transform().rotation() * Vector3::up;
        const Vector3 right = box->transform().rotation() * Vector3::right;
        const Vector3 forward = box->transform().rotation() * Vector3::forward;
        // A box that tips over may land on any of its six faces, so the test takes whichever axis
        // is closest to vertical and ignores its sign. A value of 0.99 allows a tilt of about 8
        // degrees.
        EXPECT_GT(std::max({std::abs(up.y), std::abs(right.y), std::abs(forward.y)}), 0.99f);
    }
}

TEST_F(BoxMeshCollisionTest, ABoxThrownAtASideFaceStopsAtIt) {
    Slab();
    PhysicsBody& box = Box(Vector3(-3.f, 0.f, 0.f));
    // Without gravity the box stays level with the slab's side, its centre 0.5 below the top face,
    // and can't drop out of the way before it gets there.
    box.useGravity = false;
    box.velocity(Vector3(4.f, 0.f, 0.f));
    StepFrames(60);
    // The upper bound catches a box that goes into or through the slab, the lower one a box thrown
    // back beyond where it started by more than 0.5.
    EXPECT_LT(box.transform().position().x, -2.2f);
    EXPECT_GT(box.transform().position().x, -3.5f);
}

TEST_F(BoxMeshCollisionTest, ContactsLieUnderTheBoxWithTheNormalUp) {
    Slab();
    PhysicsBody& box = Box(Vector3(0.6f, 1.f, 0.2f));
    auto& recorder = box.sceneObject().AddComponent<ContactRecorder>();
    StepFrames(120);
    // Landing and resting must count as one contact: a second enter would mean that the pair was
    // lost and found again.
    EXPECT_EQ(recorder.enters, 1);
    ASSERT_FALSE(recorder.contacts.empty());
    // Bullet keeps at most four points in a manifold.
    EXPECT_LE(recorder.contacts.size(), 4u);
    for (const ContactPoint& contact : recorder.contacts) {
        EXPECT_GT(contact.normal.y, 0.99f);
        EXPECT_NEAR(contact.point.y, 0.5f, 0.03f);
        // Half the box's size, 0.25, plus 0.01 of slack: the points must lie within the box's
        // footprint around x = 0.6.
        EXPECT_NEAR(contact.point.x, 0.6f, 0.26f);
        EXPECT_NEAR(contact.point.z, 0.2f, 0.26f);
    }
}

// Bullet's collision world with the box-against-mesh algorithm in place of its own for those pairs.
struct PairWorld {
    // The order of these members matters. The dispatcher is built from the configuration, and the
    // world from all three members above it; destruction runs the other way, so the world goes
    // first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    // Registered before any object is added, because Bullet picks a pair's algorithm when it first
    // processes the pair and then keeps it.
    PairWorld() { BoxMeshCollision::Register(dispatcher); }
};

// The algorithm on its own: a box sunk 0.05 into the top of a mesh, clear of the seam between its two triangles,
// with either object first in the pair.
TEST(BoxMeshCollisionPairTest, ContactsPointFromTheSecondObjectToTheFirstInEitherOrder) {
    btTriangleMesh triangles;
    // Both triangles are wound so that their normals point up: the first one's edges (0, 0, 4) and
    // (4, 0, 4) have the cross product (0, 16, 0). Together they form a square at height 0.5 with
    // its seam along x = z.
    triangles.addTriangle({-2, 0.5, -2}, {-2, 0.5, 2}, {2, 0.5, 2});
    triangles.addTriangle({-2, 0.5, -2}, {2, 0.5, 2}, {2, 0.5, -2});
    // The shape refers to the triangles without copying them, and the scaled shape refers to this
    // one, so all three must outlive the collision world's use of them.
    btBvhTriangleMeshShape bvh(&triangles, true);
    btScaledBvhTriangleMeshShape mesh(&bvh, btVector3(1, 1, 1));
    btBoxShape box(btVector3(0.25, 0.25, 0.25));
    for (const bool boxFirst : {true, false}) {
        SCOPED_TRACE(boxFirst ? "box first" : "mesh first");
        PairWorld pair;
        btCollisionWorld& world = pair.world;
        btCollisionDispatcher& dispatcher = pair.dispatcher;
        btCollisionObject boxObject, meshObject;
        boxObject.setCollisionShape(&box);
        // The bottom face lies at 0.7 - 0.25 = 0.45. The box spans x from 0.55 to 1.05 and z from
        // -0.85 to -0.35, so x is greater than z throughout and only the second triangle is
        // touched.
        boxObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.8, 0.7, -0.6)));
        meshObject.setCollisionShape(&mesh);
        // Objects enter the pair in the order they enter the world.
        world.addCollisionObject(boxFirst ? &boxObject : &meshObject);
        world.addCollisionObject(boxFirst ? &meshObject : &boxObject);
        world.performDiscreteCollisionDetection();
        ASSERT_EQ(dispatcher.getNumManifolds(), 1);
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(0);
        ASSERT_EQ(manifold.getBody0(), boxFirst ? &boxObject : &meshObject);
        ASSERT_EQ(manifold.getNumContacts(), 4);
        // Bullet's contact normal points from the second object to the first. With the box first
        // that is up, out of the mesh; with the mesh first it is down.
        const btScalar down = boxFirst ? 1 : -1;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            EXPECT_NEAR(point.getDistance(), -0.05, 1e-4);
            EXPECT_NEAR(point.m_normalWorldOnB.y(), down, 1e-4);
            // Bullet's A is the first object of the pair and B the second, so the two positions
            // trade places along with the order.
            const btVector3& onBox = boxFirst ? point.getPositionWorldOnA() : point.getPositionWorldOnB();
            const btVector3& onMesh = boxFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
            EXPECT_NEAR(onBox.y(), 0.45, 1e-4);
            EXPECT_NEAR(onMesh.y(), 0.5, 1e-4);
            // The corners of the box's bottom face.
            EXPECT_NEAR(std::abs(onBox.x() - 0.8), 0.25, 1e-4);
            // The box's centre is at z = -0.6, so adding 0.6 gives the distance from it.
            EXPECT_NEAR(std::abs(onBox.z() + 0.6), 0.25, 1e-4);
        }
        // The objects are declared after the world and so are destroyed before it. They have to
        // leave it first, or it would be left with pointers to dead objects.
        world.removeCollisionObject(&boxObject);
        world.removeCollisionObject(&meshObject);
    }
}

// A box standing on one edge across the ridge of a roof: only the axis across both edges gives the shallow push out,
// for each of the roof's two slopes.
TEST(BoxMeshCollisionPairTest, AnEdgeAcrossARidgeIsPushedStraightOffIt) {
    btTriangleMesh triangles;
    // The two triangles share the ridge, which runs along x at y = 0 and z = 0, and fall away at
    // 45 degrees towards positive and negative z.
    triangles.addTriangle({-2, 0, 0}, {2, 0, 0}, {0, -2, 2});
    triangles.addTriangle({-2, 0, 0}, {0, -2, -2}, {2, 0, 0});
    btBvhTriangleMeshShape bvh(&triangles, true);
    btScaledBvhTriangleMeshShape mesh(&bvh, btVector3(1, 1, 1));
    btBoxShape box(btVector3(0.25, 0.25, 0.25));
    PairWorld pair;
    btCollisionWorld& world = pair.world;
    btCollisionDispatcher& dispatcher = pair.dispatcher;
    btCollisionObject boxObject, meshObject;
    boxObject.setCollisionShape(&box);
    // Turned an eighth about z, its lowest edge runs along z, 0.02 below the ridge.
    const btScalar sunk = 0.02;
    // Half the diagonal of the box's cross-section is 0.25 * sqrt(2), about 0.354. Less the 0.02,
    // the centre sits at about 0.334 and the lowest edge at y = -0.02.
    const btScalar centre = btScalar(0.25) * std::sqrt(btScalar(2)) - sunk;
    boxObject.setWorldTransform(btTransform(btQuaternion(btVector3(0, 0, 1), SIMD_PI / 4), btVector3(0.3, centre, 0)));
    meshObject.setCollisionShape(&mesh);
    world.addCollisionObject(&boxObject);
    world.addCollisionObject(&meshObject);
    world.performDiscreteCollisionDetection();
    ASSERT_EQ(dispatcher.getNumManifolds(), 1);
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(0);
    // The number of points is left open, since either slope may contribute; what matters is that
    // every point reported passes the checks below.
    ASSERT_GT(manifold.getNumContacts(), 0);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        EXPECT_NEAR(point.getDistance(), -sunk, 1e-3);
        EXPECT_NEAR(point.m_normalWorldOnB.y(), 1, 1e-3);
        // The box is first, so B is the mesh. Its point must be where the box's edge along z
        // crosses the ridge along x: (0.3, 0, 0).
        EXPECT_NEAR(point.getPositionWorldOnB().x(), 0.3, 1e-3);
        EXPECT_NEAR(point.getPositionWorldOnB().y(), 0, 1e-3);
        EXPECT_NEAR(point.getPositionWorldOnB().z(), 0, 1e-3);
    }
    world.removeCollisionObject(&boxObject);
    world.removeCollisionObject(&meshObject);
}

} // namespace
} // namespace Engine
