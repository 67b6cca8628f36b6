// The contact gate: a broadphase pair gets an algorithm and a manifold only once its bodies could touch, pairs that
// come to touch later still collide, and no contact Bullet would find at once is lost.
#include "engine/physics/ContactGate.hpp"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr btScalar Half = 0.1f;

// A weightless box world as the physics module builds one, with the gate or with Bullet's own near callback.
class GateWorld {
public:
    explicit GateWorld(bool gated) : _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
        if (gated) ContactGate::Install(_dispatcher);
        _world.setGravity(btVector3(0, 0, 0));
    }
    GateWorld(const GateWorld&) = delete;
    GateWorld& operator=(const GateWorld&) = delete;
    ~GateWorld() {
        for (auto& body : _bodies)
            _world.removeRigidBody(body.get());
    }

    btRigidBody& AddBox(const btVector3& at, const btVector3& velocity, btScalar half = Half) {
        auto& shape = _shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(half, half, half)));
        btVector3 inertia;
        shape->calculateLocalInertia(0.2f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(0.2f, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
        auto& body = _bodies.emplace_back(std::make_unique<btRigidBody>(info));
        body->setLinearVelocity(velocity);
        _world.addRigidBody(body.get());
        return *body;
    }

    // A lattice of boxes of two sizes, packed tight enough that many touch and more are only near, thrown apart.
    void AddLattice(int side, unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> jitter(-0.03f, 0.03f);
        const float middle = (side - 1) * 0.09f;
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                for (int z = 0; z < side; ++z) {
                    const btVector3 at(x * 0.18f + jitter(random), y * 0.18f + jitter(random),
                                       z * 0.18f + jitter(random));
                    AddBox(at, (at - btVector3(middle, middle, middle)) * 1.5f, (x + y + z) % 2 ? 0.1f : 0.05f);
                }
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            _world.stepSimulation(0.02f, 0, 0.02f);
    }

    int Pairs() { return _broadphase.getOverlappingPairCache()->getNumOverlappingPairs(); }
    int PairsWithAlgorithm() {
        btOverlappingPairCache& cache = *_broadphase.getOverlappingPairCache();
        int count = 0;
        for (int i = 0; i < cache.getNumOverlappingPairs(); ++i)
            count += cache.getOverlappingPairArray()[i].m_algorithm ? 1 : 0;
        return count;
    }
    int Manifolds() const { return _dispatcher.getNumManifolds(); }

    // The bodies of every manifold that holds a contact point, as creation indices, lower first.
    std::set<std::pair<int, int>> Touching() const {
        std::set<std::pair<int, int>> touching;
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
            if (manifold->getNumContacts() == 0) continue;
            const int a = IndexOf(manifold->getBody0()), b = IndexOf(manifold->getBody1());
            touching.emplace(std::min(a, b), std::max(a, b));
        }
        return touching;
    }

private:
    int IndexOf(const btCollisionObject* object) const {
        for (std::size_t i = 0; i < _bodies.size(); ++i)
            if (_bodies[i].get() == object) return static_cast<int>(i);
        return -1;
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    std::vector<std::unique_ptr<btBoxShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
};

struct Placement {
    const char* name;
    btVector3 offset; // centre of the second box from the first
    btScalar turn;    // of the second box about z, in radians
    bool couldTouch;
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

class ContactGateReachTest : public testing::TestWithParam<Placement> {};

// Two boxes of half size 0.1 are each grown by the fixed contact threshold of 0.02.
TEST_P(ContactGateReachTest, BoxesMeetWithinTheContactReach) {
    const Placement placement = GetParam();
    btBoxShape shape(btVector3(Half, Half, Half));
    btCollisionObject first, second;
    first.setCollisionShape(&shape);
    second.setCollisionShape(&shape);
    first.setWorldTransform(btTransform::getIdentity());
    second.setWorldTransform(btTransform(btQuaternion(btVector3(0, 0, 1), placement.turn), placement.offset));
    EXPECT_EQ(placement.couldTouch, ContactGate::CouldTouch(first, second));
    EXPECT_EQ(placement.couldTouch, ContactGate::CouldTouch(second, first));
}

INSTANTIATE_TEST_SUITE_P(Placements, ContactGateReachTest,
                         testing::Values(Placement{"Overlapping", btVector3(0.15f, 0, 0), 0, true},
                                         Placement{"FaceGapInsideReach", btVector3(0.235f, 0, 0), 0, true},
                                         Placement{"FaceGapBeyondReach", btVector3(0.245f, 0, 0), 0, false},
                                         Placement{"ApartOnOneAxisOnly", btVector3(0.1f, 0.1f, 0.3f), 0, false},
                                         Placement{"DiagonalGapInsideReach", btVector3(0.23f, 0.23f, 0.23f), 0, true},
                                         // Turned by 45 degrees its box reaches 0.141 from its centre.
                                         Placement{"TurnedBoxReaches", btVector3(0.26f, 0, 0), SIMD_PI / 4, true},
                                         Placement{"TurnedBoxBeyondReach", btVector3(0.29f, 0, 0), SIMD_PI / 4, false}),
                         [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST(ContactGateTest, NearPairGetsNoContactWorkUntilItsBoxesMeet) {
    for (const bool gated : {false, true}) {
        SCOPED_TRACE(gated ? "gated" : "Bullet's own");
        GateWorld world(gated);
        // 0.06 apart: inside the broadphase's widened boxes, beyond the reach of any contact.
        btRigidBody& left = world.AddBox(btVector3(0, 0, 0), btVector3(0, 0, 0));
        btRigidBody& right = world.AddBox(btVector3(0.26f, 0, 0), btVector3(-0.5f, 0, 0));
        world.Step();
        ASSERT_EQ(1, world.Pairs()) << "the broadphase should pair bodies this near";
        EXPECT_EQ(gated ? 0 : 1, world.PairsWithAlgorithm());
        EXPECT_EQ(gated ? 0 : 1, world.Manifolds());
        EXPECT_TRUE(world.Touching().empty());
        // At 0.5 m/s the gap closes in about six steps; the boxes must then collide and push each other.
        world.Step(15);
        EXPECT_EQ(1, world.PairsWithAlgorithm());
        EXPECT_LT(left.getLinearVelocity().x(), -0.05f) << "the moving box should have pushed the resting one";
        EXPECT_GT(right.getLinearVelocity().x(), -0.45f) << "the moving box should have been slowed";
        EXPECT_GT(right.getWorldTransform().getOrigin().x() - left.getWorldTransform().getOrigin().x(), 0.19f)
            << "the boxes should not pass into each other";
    }
}

// Both worlds see the same poses in the first step's collision pass, so they must find the same touching pairs.
TEST(ContactGateTest, BurstFindsEveryTouchingPairBulletFinds) {
    GateWorld plain(false), gated(true);
    for (GateWorld* world : {&plain, &gated}) {
        world->AddLattice(6, 11);
        world->Step();
    }
    const std::set<std::pair<int, int>> touching = plain.Touching();
    ASSERT_GT(touching.size(), 20u) << "the lattice should start with many touching boxes";
    EXPECT_EQ(touching, gated.Touching());
    EXPECT_EQ(plain.Pairs(), gated.Pairs());
    EXPECT_LT(gated.Manifolds(), plain.Manifolds() / 2) << "pairs that are only near should get no manifold";
}

} // namespace
} // namespace Engine
