// The indexed pair cache against Bullet's own hashed cache: two worlds fed the same bodies must keep the same pairs
// in the same order, the same manifolds and the same motion, whatever is removed and when, inside a batch of
// removals or outside one.
#include "engine/physics/IndexedPairCache.hpp"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// A box world as the physics module builds one, over the given pair cache (Bullet's own when null).
class BoxWorld {
public:
    // Passing a null cache makes the broadphase create its own; otherwise it uses the given one,
    // which the caller keeps alive for as long as this world. The ground box is 0.5 m in half
    // height and centred at y = -0.5, so its top face lies at y = 0.
    explicit BoxWorld(btOverlappingPairCache* cache)
        : _broadphase(cache), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
        _world.setGravity(btVector3(0, -9.81f, 0));
        _ground.setCollisionShape(&_groundShape);
        _ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        _world.addCollisionObject(&_ground);
    }
    // Bodies leave by hand because members are destroyed in reverse order: _bodies and _shapes go
    // before _world, which would still point at them. Bodies a test has already removed are
    // skipped.
    ~BoxWorld() {
        for (auto& body : _bodies)
            if (body->isInWorld()) _world.removeRigidBody(body.get());
        _world.removeCollisionObject(&_ground);
    }

    // A lattice of boxes tight enough that each overlaps several neighbours, thrown apart from its middle.
    void AddLattice(int side, unsigned seed) {
        // The seed fixes the jitter, so two worlds given the same side and seed hold the same
        // boxes in the same creation order.
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> jitter(-0.02f, 0.02f);
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                for (int z = 0; z < side; ++z) {
                    // Cells alternate like a chessboard: an odd coordinate sum gives a 0.2 m box,
                    // an even one a 0.1 m box, so direct neighbours on an axis always differ in
                    // size.
                    const float half = (x + y + z) % 2 ? 0.1f : 0.05f;
                    auto& shape = _shapes.emplace_back(std::make_unique<btBoxShape>(btVector3(half, half, half)));
                    const btVector3 at(x * 0.22f + jitter(random), 1 + y * 0.22f + jitter(random),
                                       z * 0.22f + jitter(random));
                    btVector3 inertia;
                    shape->calculateLocalInertia(0.2f, inertia);
                    // There is no motion state, so the start pose has to come from
                    // m_startWorldTransform.
                    btRigidBody::btRigidBodyConstructionInfo info(0.2f, nullptr, shape.get(), inertia);
                    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
                    auto& body = _bodies.emplace_back(std::make_unique<btRigidBody>(info));
                    const float middle = (side - 1) * 0.11f;
                    // Speed grows with the distance from the lattice's middle. With side 6 the
                    // middle is 0.55, so the box near (0, 1, 0) starts at about (-0.8, 1.2, -0.8)
                    // m/s once the upward 2 m/s is added.
                    body->setLinearVelocity((at - btVector3(middle, 1 + middle, middle)) * 1.5f + btVector3(0, 2, 0));
                    _world.addRigidBody(body.get());
                }
    }

    // Zero substeps turns off Bullet's time accumulator: each call simulates exactly one step of
    // 0.02 s, so both worlds advance equally.
    void Step(int steps) {
        for (int i = 0; i < steps; ++i)
            _world.stepSimulation(0.02f, 0, 0.02f);
    }
    void Remove(std::size_t index) { _world.removeRigidBody(_bodies[index].get()); }
    bool InWorld(std::size_t index) const { return _bodies[index]->isInWorld(); }
    // Only for a body that Remove took out. It keeps its place in _bodies, so pairs still name it
    // by the same index.
    void Readd(std::size_t index) { _world.addRigidBody(_bodies[index].get()); }
    std::size_t size() const noexcept { return _bodies.size(); }

    // Pairs as the creation indices of their two objects, in pair-array order.
    std::vector<std::pair<int, int>> Pairs() {
        std::vector<std::pair<int, int>> pairs;
        btOverlappingPairCache& cache = *_broadphase.getOverlappingPairCache();
        for (int i = 0; i < cache.getNumOverlappingPairs(); ++i) {
            const btBroadphasePair& pair = cache.getOverlappingPairArray()[i];
            pairs.emplace_back(IndexOf(pair.m_pProxy0), IndexOf(pair.m_pProxy1));
        }
        return pairs;
    }
    // In the dispatcher's own order, and with the two bodies as the manifold holds them, so a
    // swapped pair counts as a difference too.
    std::vector<std::pair<int, int>> Manifolds() {
        std::vector<std::pair<int, int>> manifolds;
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
            manifolds.emplace_back(IndexOf(manifold->getBody0()), IndexOf(manifold->getBody1()));
        }
        return manifolds;
    }
    // Positions and velocities bit for bit.
    std::vector<float> Motion() const {
        std::vector<float> motion;
        for (const auto& body : _bodies) {
            const btVector3 at = body->getWorldTransform().getOrigin();
            const btVector3 velocity = body->getLinearVelocity();
            motion.insert(motion.end(), {at.x(), at.y(), at.z(), velocity.x(), velocity.y(), velocity.z()});
        }
        return motion;
    }

private:
    // The ground is the one object outside _bodies, so it shows up as -1.
    int IndexOf(const btCollisionObject* object) const {
        for (std::size_t i = 0; i < _bodies.size(); ++i)
            if (_bodies[i].get() == object) return static_cast<int>(i);
        return -1;
    }
    int IndexOf(const btBroadphaseProxy* proxy) const {
        return IndexOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    // Declaration order matters: each of these is built from the ones above it, and _world is
    // destroyed before the parts it points to.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    btBoxShape _groundShape{btVector3(50, 0.5f, 50)};
    btCollisionObject _ground;
    std::vector<std::unique_ptr<btBoxShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
};

// The comparison is by bits, so even 0 against -0 fails. The size check comes first because memcmp
// reads as many bytes from both buffers.
void ExpectSame(BoxWorld& plain, BoxWorld& indexed) {
    ASSERT_EQ(plain.Pairs(), indexed.Pairs());
    ASSERT_EQ(plain.Manifolds(), indexed.Manifolds());
    const std::vector<float> expected = plain.Motion(), actual = indexed.Motion();
    ASSERT_EQ(expected.size(), actual.size());
    EXPECT_EQ(0, std::memcmp(expected.data(), actual.data(), expected.size() * sizeof(float)));
}

struct Removal {
    const char* name;
    int stepsBefore; // how long the lattice flies before bodies go
    int every;       // every n-th body goes, from the last created
    bool readd;      // some come back at once and some of those go again, as a kinematic switch re-adds a body
    bool batched;    // the removals run inside a batch
};

void PrintTo(const Removal& removal, std::ostream* out) {
    *out << removal.name;
}

// Going downwards with i-- in the condition keeps the unsigned index from wrapping at 0. The
// InWorld test lets a second call pass over bodies that are already out.
void RemoveEvery(BoxWorld& world, std::size_t every) {
    for (std::size_t i = world.size(); i-- > 0;)
        if (i % every == 0 && world.InWorld(i)) world.Remove(i);
}

class IndexedPairCacheTest : public testing::TestWithParam<Removal> {};

TEST_P(IndexedPairCacheTest, KeepsBulletsPairOrderAndMotion) {
    const Removal removal = GetParam();
    const auto every = static_cast<std::size_t>(removal.every);
    // Declared before the worlds, so it outlives the broadphase that uses it.
    IndexedPairCache cache;
    BoxWorld plain(nullptr), indexed(&cache);
    for (BoxWorld* world : {&plain, &indexed}) {
        world->AddLattice(6, 7);
        world->Step(removal.stepsBefore);
    }
    // Guards against an empty comparison: 216 bodies must give more than 216 pairs.
    ASSERT_GT(plain.Pairs().size(), plain.size()) << "the lattice should start with many pairs";
    ExpectSame(plain, indexed);
    for (BoxWorld* world : {&plain, &indexed}) {
        // Made anew for each world and closed at the end of the loop body, also through the
        // continue below, so the comparison after the loop sees the batch finished.
        std::optional<IndexedPairCache::RemovalBatch> batch;
        if (world == &indexed && removal.batched) batch.emplace(cache);
        RemoveEvery(*world, every);
        if (!removal.readd) continue;
        // For every = 3, the 72 multiples of 3 have gone; the 36 multiples of 6 return here, and
        // the 18 multiples of 12 go again below, all within the same batch if there is one.
        for (std::size_t i = 0; i < world->size(); ++i)
            if (i % (2 * every) == 0) world->Readd(i);
        RemoveEvery(*world, 4 * every);
    }
    ExpectSame(plain, indexed);
    // Half a second more of flight gives a leftover or misplaced pair time to show in the contacts
    // and the motion.
    for (BoxWorld* world : {&plain, &indexed})
        world->Step(25);
    ExpectSame(plain, indexed);
}

// SomeInFlight and SomeOutsideABatch differ only in the batch, so a failure in just one of them
// points at the batching. The names become test name suffixes, for which gtest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Removals, IndexedPairCacheTest,
                         testing::Values(Removal{"AllAtSpawn", 1, 1, false, true},
                                         Removal{"AllInFlight", 3, 1, true, true},
                                         Removal{"SomeInFlight", 2, 3, true, true},
                                         Removal{"SomeSettled", 60, 2, false, true},
                                         Removal{"SomeOutsideABatch", 2, 3, true, false}),
                         [](const testing::TestParamInfo<Removal>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Engine
