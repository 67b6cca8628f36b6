/*
 * Mirrors the scene's bodies and colliders into a Bullet world, steps it and tells the scene what
 * touched. The Simulate phase runs Sync (scene to Bullet), one step, then WriteBack (Bullet to
 * scene); AfterSimulate compares the contacts with those of the report before and sends enter,
 * stay and exit. Actors are the shared state: they are kept between steps and rebuilt when their
 * signature changes. User pointers lead from Bullet's objects to Actor and from child shapes to
 * ChildEntry. Raycast and OverlapSphere sync first, then walk the same actors child by child.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Matrix4x4.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxMeshCollision.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/ContactGate.hpp"
#include "engine/physics/ContactListener.hpp"
#include "engine/physics/IndexedPairCache.hpp"
#include "engine/physics/MeshShapeCache.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/render/Mesh.hpp"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

// The comma expression discards the call's result and yields true, so the factory is registered as
// a side effect of initialising this constant.
static const bool physicsWorldRegistered =
    (Runtime::RegisterSystemFactory(100, [] { return std::make_unique<PhysicsWorld>(); }), true);

namespace {

btVector3 ToBt(const Vector3& v) noexcept {
    return btVector3(v.x, v.y, v.z);
}
// btScalar is double in a double-precision build of Bullet, hence the explicit narrowing.
Vector3 FromBt(const btVector3& v) noexcept {
    return Vector3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
btQuaternion ToBt(const Quaternion& q) noexcept {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Quaternion FromBt(const btQuaternion& q) noexcept {
    return Quaternion(static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                      static_cast<float>(q.w()));
}
Vector3 Abs(const Vector3& v) noexcept {
    return Vector3(std::abs(v.x), std::abs(v.y), std::abs(v.z));
}

struct Actor;

// One collider inside an actor's compound; compound child shapes point back here through their user pointer.
struct ChildEntry {
    Ref<Collider> collider;
    Actor* actor = nullptr;
    // Place in the actor's children; OnContactAdded writes it into contact points and CurrentPairs
    // uses it to find the entry again.
    int index = 0;
    // Copied when the actor is built. A changed layer alters the signature and so leads to a new
    // entry.
    int layer = 0;
    std::shared_ptr<PhysicsMaterial> material;
    // Null when there is nothing to collide with, such as a mesh collider without a mesh. The
    // entry is kept all the same, so that index stays equal to its place in children.
    std::unique_ptr<btCollisionShape> shape;
    // Shares ownership of the baked mesh data, because the scaled triangle shape merely points at
    // its tree.
    std::shared_ptr<const BakedMeshShape> baked;
};

// A body's solid colliders share one Body actor, while a trigger gets an actor of its own even
// when it hangs on a body, since it has to detect contacts without pushing anything.
enum class ActorKind { Body, Static, Trigger };

// What the simulation holds for one body (its solid colliders as one compound), one static collider or one trigger.
struct Actor {
    ActorKind kind = ActorKind::Static;
    Ref<PhysicsBody> body; // the body moved with (also for a body's triggers)
    // Declared before the compound and the object and therefore destroyed after both: the object
    // points at a shape, and the compound points at the child shapes owned here.
    std::vector<std::unique_ptr<ChildEntry>> children;
    btCompoundShape compound;
    std::unique_ptr<btCollisionObject> object;
    // The numbers the shapes were built from; Sync compares them with fresh ones to decide on a
    // rebuild.
    std::vector<float> signature;
    Vector3 pose;         // position last written to or read from the scene
    Quaternion rotation;  // rotation likewise
    Vector3 stepPosition; // kinematic bodies: where the last step left them
    // Velocity going into the step, before the solver changes it. Contact reports take their
    // relative velocity from it.
    Vector3 preStepVelocity;
    // Negative means that no mass has been applied yet, which lets ApplyMass tell the first set-up
    // from a later switch.
    float appliedMass = -1.f;
    bool appliedKinematic = false;
    // Asks the body at each call, so the answer can change before ApplyMass has passed the switch
    // on to Bullet.
    bool dynamic() const noexcept { return kind == ActorKind::Body && body && !body->isKinematic; }

    // The compound keeps a tree of its children only when it is what collides.
    explicit Actor(bool collidesAsCompound) : compound(collidesAsCompound, 0) {}
};

// Relies on Build having stored an Actor in the object's user pointer; an object without one gives
// null.
Actor* ActorOf(const btCollisionObject* object) noexcept {
    return object ? static_cast<Actor*>(object->getUserPointer()) : nullptr;
}

// Climbs from the innermost shape outwards until one carries a user pointer. For a hit on a
// triangle mesh the first wrapper holds a bare triangle without a pointer, and a parent holds the
// mesh shape that Build tagged.
const ChildEntry* EntryOf(const btCollisionObjectWrapper* wrap) noexcept {
    for (; wrap; wrap = wrap->m_parent)
        if (wrap->getCollisionShape() && wrap->getCollisionShape()->getUserPointer())
            return static_cast<const ChildEntry*>(wrap->getCollisionShape()->getUserPointer());
    return nullptr;
}

// Child shapes are tagged with their entry; a contact remembers which colliders touched and takes the combined
// surface of their materials.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                    const btCollisionObjectWrapper* wrap1, int, int) {
    const ChildEntry* first = EntryOf(wrap0);
    const ChildEntry* second = EntryOf(wrap1);
    if (!first || !second) return false;
    // Replaces Bullet's own index in these two fields with the place in each actor's children.
    // Side 0 belongs to the manifold's body 0, which CurrentPairs depends on.
    point.m_index0 = first->index;
    point.m_index1 = second->index;
    // The materials are read when the contact is made, so a new friction value takes effect
    // without rebuilding the actor.
    point.m_combinedFriction = PhysicsMaterial::CombinedFriction(first->material.get(), second->material.get());
    point.m_combinedRestitution = PhysicsMaterial::CombinedBounciness(first->material.get(), second->material.get());
    return true;
}

// Untagged shapes pass: a compound has no user pointer of its own, so its layers are judged later,
// child by child, through the compound callbacks.
bool ChildLayersCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const ChildEntry*>(a->getUserPointer());
    const auto* second = static_cast<const ChildEntry*>(b->getUserPointer());
    if (!first || !second) return true;
    return Physics::LayersCollide(first->layer, second->layer);
}

// Decides which objects Bullet pairs up at all, before their shapes are tested. What it reads of
// an actor is fixed in Build apart from isKinematic, and ApplyMass takes the body out and adds it
// again when that switches.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* objectA = static_cast<btCollisionObject*>(proxy0->m_clientObject);
        const auto* objectB = static_cast<btCollisionObject*>(proxy1->m_clientObject);
        const Actor* a = ActorOf(objectA);
        const Actor* b = ActorOf(objectB);
        if (!a || !b) return true;
        if (a->body && a->body == b->body) return false; // a body never meets its own colliders
        const bool trigger = a->kind == ActorKind::Trigger || b->kind == ActorKind::Trigger;
        // At least one side must belong to a body: a wall and a trigger that hangs on no body make
        // no pair.
        if (!a->body && !b->body) return false;
        // Kinematic and static solids pass through each other; a trigger reports them all.
        if (!a->dynamic() && !b->dynamic() && !trigger) return false;
        if (a->kind == ActorKind::Trigger && b->kind == ActorKind::Trigger) return false;
        // Actors of one collider collide through that collider's own shape, so no child callback sees their layers.
        return ChildLayersCollide(objectA->getCollisionShape(), objectB->getCollisionShape());
    }
};

// The smaller collider id comes first, so a pair has one key whichever way round Bullet lists it:
// colliders 7 and 3 give {3, 7} both times.
struct PairKey {
    std::int32_t first, second;
    auto operator<=>(const PairKey&) const = default;
};

// The touching points of two colliders in one step, merged over manifolds. It refers to colliders
// and not to actors, so rebuilding an actor does not by itself end a touch.
struct PairState {
    Ref<Collider> first, second;
    Vector3 firstVelocity, secondVelocity; // before the step; actors may be rebuilt before an exit is reported
    bool trigger = false;
    std::vector<ContactPoint> contacts; // normals from second towards first
    Vector3 impulse;                    // on first
    bool wasTouching = false;           // in the step before as well
};

// The drag of a body as Bullet's per-second damping factor, so one step scales the velocity by 1 / (1 + dt drag).
btScalar Damping(float drag, float step) noexcept {
    if (drag <= 0.f) return 0;
    // Bullet scales the velocity by (1 - damping)^step, and this solves for the damping. With drag
    // 1 and step 0.02 the wanted factor is 1 / 1.02 = 0.980; raised to the power 50 it is about
    // 0.371, so the damping is 0.629, and 0.371^0.02 gives 0.980 again.
    return static_cast<btScalar>(1.0 - std::pow(1.0 / (1.0 + step * drag), 1.0 / step));
}

// A burst of a thousand small bodies opens some ten thousand pairs in one step, thousands of them touching at once,
// each with an algorithm and a manifold. Bullet's pools hand these out in the order they were freed, scattered once an
// earlier burst has come and gone; the heap serves a burst from contiguous memory and measures faster, so the pools
// stay small.
btDefaultCollisionConstructionInfo SmallPools() noexcept {
    // A full pool is no error: Bullet then takes the next manifold or algorithm from the heap.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

} // namespace

// Owns the Bullet world and the state kept between steps. Member order matters: the world holds
// pointers to the configuration, dispatcher, broadphase and solver, so they are declared ahead of
// it and destroyed after it.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    IndexedPairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    // Pointers owned elsewhere, put in by Register and taken out by Unregister. The sets have no
    // order that can be relied on, so Desired sorts what it takes from them.
    std::unordered_set<Collider*> colliders;
    std::unordered_set<PhysicsBody*> bodies;
    // Keyed by the instance id of the body or collider each stands for: ids follow creation order, so bodies enter
    // the simulation, and contacts and queries are visited, in the same order on every run, unlike addresses.
    std::map<std::int32_t, std::unique_ptr<Actor>> actors;
    // The pairs of the last report, which the next one needs to tell enter from stay and to find
    // exits.
    std::map<PairKey, PairState> previousPairs;
    // Keyed by scene object id. The ContactEvents sit on the heap, so a reference handed out by
    // Events stays valid when the map grows.
    std::unordered_map<std::int32_t, std::pair<Ref<SceneObject>, std::unique_ptr<ContactEvents>>> events;

    Impl() {
        BoxMeshCollision::Register(dispatcher);
        ContactGate::Install(dispatcher);
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Gravity is set on each body in Push, where useGravity can turn it off, so the world
        // itself adds none.
        world.setGravity(btVector3(0, 0, 0));
        // Bullet keeps these three hooks as process-wide globals, so the functions hold no state
        // of a particular world and reach their data through user pointers.
        gContactAddedCallback = OnContactAdded;
        gCompoundCompoundChildShapePairCallback = ChildLayersCollide;
        gCompoundChildShapePairCallback = ChildLayersCollide;
    }

    // The actors are declared after the world and would be destroyed before it, leaving it with
    // dangling pointers, so each one is taken out first.
    ~Impl() {
        for (auto& [key, actor] : actors)
            RemoveFromWorld(*actor);
    }

    // Has to run before an actor is destroyed, since the world holds a plain pointer to its
    // object. Rigid bodies are also listed separately in Bullet, hence the two ways out.
    void RemoveFromWorld(Actor& actor) {
        if (!actor.object) return;
        if (auto* rigid = btRigidBody::upcast(actor.object.get()))
            world.removeRigidBody(rigid);
        else
            world.removeCollisionObject(actor.object.get());
    }

    // The pose of a collider relative to the frame its actor moves with, and its scale in the world.
    struct Placement {
        btTransform local;
        Vector3 scale;
    };
    // Bullet transforms carry no scale, so it is worked into the offset here and into the shape by
    // MakeShape. Transforms below the frame form the chain; the frame and its ancestors add to the
    // scale alone. With a frame of scale 2 and a child at (1, 0, 0) of scale 3 whose center is (1,
    // 0, 0), the chain gives x = 1 + 3 = 4, the offset is 8 and the scale 6.
    static Placement Place(const Collider& collider, const Transform& frame, const Vector3& center) {
        Matrix4x4 chain = Matrix4x4::identity;
        Vector3 scale = Vector3::one;
        for (const Transform* t = &collider.transform(); t; t = t->parent()) {
            scale = Vector3::Scale(scale, t->localScale());
            if (t == &frame) continue;
            if (!t->IsChildOf(frame)) continue;
            chain = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * chain;
        }
        const Vector3 frameScale = frame.lossyScale();
        const Vector3 offset = Vector3::Scale(frameScale, chain.MultiplyPoint3x4(center));
        Quaternion rotation = Quaternion::identity;
        // Rotations are multiplied separately instead of being taken from the chain matrix, where
        // scale is mixed in.
        for (const Transform* t = &collider.transform(); t && t != &frame; t = t->parent())
            rotation = t->localRotation() * rotation;
        // Mirroring is dropped from the size but still acts on the offset: a scale of -2 gives a
        // shape scaled by 2, with its center on the mirrored side.
        return {btTransform(ToBt(rotation), ToBt(offset)), Abs(scale)};
    }

    // Builds the shape at world scale and returns null when a mesh collider has no usable
    // geometry. For a mesh it also fills entry.baked, which must live as long as the shape.
    std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const Vector3& scale, ChildEntry& entry) {
        const float largest = std::max({scale.x, scale.y, scale.z});
        switch (s.kind) {
        case ColliderShape::Kind::Box:
            // Bullet wants half extents: size (2, 1, 1) at scale (1, 2, 1) gives (1, 1, 0.5).
            return std::make_unique<btBoxShape>(ToBt(Vector3::Scale(Abs(s.size), scale) * 0.5f));
        case ColliderShape::Kind::Sphere:
            // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 3,
            // 2) gives 1.5.
            return std::make_unique<btSphereShape>(std::abs(s.radius) * largest);
        case ColliderShape::Kind::Capsule: {
            const float along = s.direction == 0 ? scale.x : s.direction == 2 ? scale.z : scale.y;
            const float across = s.direction == 0   ? std::max(scale.y, scale.z)
                                 : s.direction == 2 ? std::max(scale.x, scale.y)
                                                    : std::max(scale.x, scale.z);
            const float radius = std::abs(s.radius) * across;
            // Bullet's capsule height is the cylinder between the caps, not the full length:
            // height 2 with radius 0.5 leaves 2 - 1 = 1. A height below twice the radius stops at
            // 0, which leaves a sphere.
            const float cylinder = std::max(0.f, std::abs(s.height) * along - 2.f * radius);
            if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
        case ColliderShape::Kind::Mesh: {
            if (!s.mesh) return nullptr;
            // Asking by geometry version as well as by mesh id tells an edited mesh from its
            // earlier state.
            entry.baked = MeshShapeCache::Instance().Get(s.mesh->GetInstanceID(), s.mesh->geometry().version, s.convex,
                                                         s.cookingOptions);
            if (!entry.baked || entry.baked->empty()) return nullptr;
            if (s.convex) {
                auto hull =
                    std::make_unique<btConvexHullShape>(const_cast<btScalar*>(&entry.baked->hull[0].x()),
                                                        static_cast<int>(entry.baked->hull.size()), sizeof(btVector3));
                hull->setLocalScaling(ToBt(scale));
                return hull;
            }
            // Wraps the shared tree with a scale of its own, so colliders using one mesh at
            // different sizes need no tree each. The hull above copies its points instead.
            return std::make_unique<btScaledBvhTriangleMeshShape>(entry.baked->bvh.get(), ToBt(scale));
        }
        }
        return nullptr;
    }

    // A collider's shape and its placement in its actor's frame, found once per step for the signature and for a
    // build.
    struct PlacedShape {
        ColliderShape shape;
        Placement place;
    };

    static PlacedShape PlaceShape(const Collider& collider, const Transform& frame) {
        ColliderShape s = collider.shape();
        // Computed before the shape is moved into the result, since it needs the center.
        const Placement place = Place(collider, frame, s.center);
        return {std::move(s), place};
    }

    // Lists what Build fixes into the Bullet shapes and entries, so a new shape property has to be
    // added here or a change to it would go unnoticed. The center needs no number of its own, as
    // it is part of the origin. The frame's pose is left out because Push can move an actor
    // without a rebuild.
    static void AppendSignature(std::vector<float>& out, const Collider& collider, const PlacedShape& placed) {
        const ColliderShape& s = placed.shape;
        const Placement& place = placed.place;
        const btVector3& origin = place.local.getOrigin();
        const btQuaternion rotation = place.local.getRotation();
        out.insert(out.end(),
                   {static_cast<float>(collider.GetInstanceID()),
                    static_cast<float>(s.kind),
                    s.size.x,
                    s.size.y,
                    s.size.z,
                    s.radius,
                    s.height,
                    static_cast<float>(s.direction),
                    static_cast<float>(origin.x()),
                    static_cast<float>(origin.y()),
                    static_cast<float>(origin.z()),
                    static_cast<float>(rotation.x()),
                    static_cast<float>(rotation.y()),
                    static_cast<float>(rotation.z()),
                    static_cast<float>(rotation.w()),
                    place.scale.x,
                    place.scale.y,
                    place.scale.z,
                    static_cast<float>(collider.sceneObject().layer()),
                    static_cast<float>(collider.sharedMaterial ? collider.sharedMaterial->GetInstanceID() : 0),
                    s.convex ? 1.f : 0.f,
                    static_cast<float>(s.cookingOptions),
                    static_cast<float>(s.mesh ? s.mesh->GetInstanceID() : 0),
                    static_cast<float>(s.mesh ? s.mesh->geometry().version : 0)});
    }

    struct Wanted {
        std::int32_t key = 0; // the instance id the actor is kept by
        ActorKind kind = ActorKind::Static;
        PhysicsBody* body = nullptr;
        std::vector<Collider*> colliders;
    };

    // The actors the scene asks for, in key order. Built every step, so it avoids a node per actor.
    std::vector<Wanted> Desired() {
        std::vector<Wanted> wanted;
        wanted.reserve(bodies.size() + colliders.size());
        for (PhysicsBody* body : bodies)
            if (body->IsAlive() && body->sceneObject().activeInHierarchy())
                wanted.push_back({body->GetInstanceID(), ActorKind::Body, body, {}});
        // Body pointers sorted by address serve as a lookup from a body to its place in wanted.
        // Those places hold while colliders are appended at the end, so sorting by key has to wait
        // until the loop is over.
        std::vector<std::pair<const PhysicsBody*, std::size_t>> bodyAt;
        bodyAt.reserve(wanted.size());
        for (std::size_t i = 0; i < wanted.size(); ++i)
            bodyAt.emplace_back(wanted[i].body, i);
        std::sort(bodyAt.begin(), bodyAt.end());
        const auto Find = [&](const PhysicsBody* body) -> std::optional<std::size_t> {
            // Index 0 is the lowest there can be, so the search lands on the body's own pair if it
            // has one.
            const auto it = std::lower_bound(bodyAt.begin(), bodyAt.end(), std::make_pair(body, std::size_t{0}));
            if (it == bodyAt.end() || it->first != body) return std::nullopt;
            return it->second;
        };
        for (Collider* collider : colliders) {
            if (!collider->IsAlive() || !collider->isActiveAndEnabled()) continue;
            PhysicsBody* body = collider->attachedBody();
            const std::optional<std::size_t> at = body ? Find(body) : std::nullopt;
            // A collider whose body is inactive or not registered counts as having none: a solid
            // one becomes a static actor, and a trigger stands alone.
            if (!at) body = nullptr;
            if (collider->isTrigger)
                wanted.push_back({collider->GetInstanceID(), ActorKind::Trigger, body, {collider}});
            else if (body)
                wanted[*at].colliders.push_back(collider);
            else
                wanted.push_back({collider->GetInstanceID(), ActorKind::Static, nullptr, {collider}});
        }
        // Sync walks this list alongside the ordered actor map, which works only if both rise by
        // key.
        std::sort(wanted.begin(), wanted.end(), [](const Wanted& a, const Wanted& b) { return a.key < b.key; });
        // A fixed collider order keeps the signature equal from step to step. Taking the order of
        // the set could change it without any change in the scene and cause needless rebuilds.
        for (Wanted& want : wanted)
            std::sort(want.colliders.begin(), want.colliders.end(),
                      [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        return wanted;
    }

    // A body's shapes are placed relative to the body and so move as one. A static collider or
    // trigger is its own frame, which leaves its center as the only offset.
    static const Transform& FrameOf(const Wanted& want) {
        return want.kind == ActorKind::Body ? want.body->transform() : want.colliders.front()->transform();
    }

    // The colliders' shapes and placements are the ones the signature was made of, in the same order.
    std::unique_ptr<Actor> Build(const Wanted& want, std::vector<float> signature,
                                 const std::vector<PlacedShape>& placed) {
        const Transform& frame = FrameOf(want);
        std::vector<std::unique_ptr<ChildEntry>> children;
        children.reserve(want.colliders.size());
        for (std::size_t i = 0; i < want.colliders.size(); ++i) {
            Collider* collider = want.colliders[i];
            auto entry = std::make_unique<ChildEntry>();
            entry->collider = Ref<Collider>(collider);
            entry->index = static_cast<int>(children.size());
            entry->layer = collider->sceneObject().layer();
            entry->material = collider->sharedMaterial;
            entry->shape = MakeShape(placed[i].shape, placed[i].place.scale, *entry);
            // The entry is on the heap, so this pointer stays valid when the vector holding it
            // grows or is moved into the actor.
            if (entry->shape) entry->shape->setUserPointer(entry.get());
            children.push_back(std::move(entry));
        }
        // One collider placed at the actor's own frame needs no compound around it in the collision pass, which
        // lets its pairs go straight to the shape-pair algorithms; the compound still serves queries, inertia and
        // the continuous-collision size.
        const bool direct = children.size() == 1 && children.front()->shape &&
                            placed.front().place.local.getOrigin().isZero() &&
                            placed.front().place.local.getBasis() == btMatrix3x3::getIdentity();
        auto actor = std::make_unique<Actor>(!direct);
        actor->kind = want.kind;
        actor->body = Ref<PhysicsBody>(want.body);
        actor->signature = std::move(signature);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Entries without a shape are skipped below, so a child's number in the compound can
            // differ from the entry's index. Code that walks the compound goes by the user pointer
            // for that reason.
            children[i]->actor = actor.get();
            if (children[i]->shape) actor->compound.addChildShape(placed[i].place.local, children[i]->shape.get());
        }
        actor->children = std::move(children);
        btCollisionShape* shape = direct ? actor->children.front()->shape.get() : &actor->compound;
        const btTransform start(ToBt(frame.rotation()), ToBt(frame.position()));
        actor->pose = frame.position();
        actor->rotation = frame.rotation();
        actor->stepPosition = actor->pose;
        if (want.kind == ActorKind::Body) {
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
            info.m_startWorldTransform = start;
            auto rigid = std::make_unique<btRigidBody>(info);
            // Keeps Bullet from replacing the body's gravity with the world's zero whenever the
            // body is added.
            rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rigid->setUserPointer(actor.get());
            // Asks Bullet to call OnContactAdded for this object's contacts, which supplies the
            // child indexes and the material values.
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            actor->object = std::move(rigid);
            // Has to come before the body is added: the zero mass it was constructed with would
            // file it as static.
            ApplyMass(*actor, *want.body, false);
            world.addRigidBody(static_cast<btRigidBody*>(actor->object.get()));
        } else {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape);
            object->setWorldTransform(start);
            object->setUserPointer(actor.get());
            int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
            if (want.kind == ActorKind::Trigger) {
                // Contacts are found but push nothing. The activation state below keeps the
                // trigger awake, so it still notices sleeping bodies, as Bullet skips a pair in
                // which neither side is active.
                flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
                object->setActivationState(DISABLE_DEACTIVATION);
            } else {
                flags |= btCollisionObject::CF_STATIC_OBJECT;
            }
            object->setCollisionFlags(flags);
            actor->object = std::move(object);
            world.addCollisionObject(actor->object.get());
        }
        return actor;
    }

    // Bullet files a body as static or moving when it is added, so a kinematic switch re-adds it.
    void ApplyMass(Actor& actor, const PhysicsBody& body, bool inWorld = true) {
        auto* rigid = static_cast<btRigidBody*>(actor.object.get());
        const bool kinematic = body.isKinematic;
        // Leaving early also lets a resting body stay asleep, since the dynamic branch below wakes
        // it.
        if (actor.appliedMass == body.mass && actor.appliedKinematic == kinematic) return;
        // False on the first call, when appliedMass is still -1 and the body has not been added
        // yet.
        const bool switched = actor.appliedMass >= 0.f && actor.appliedKinematic != kinematic;
        actor.appliedMass = body.mass;
        actor.appliedKinematic = kinematic;
        if (inWorld && switched) world.removeRigidBody(rigid);
        const int flags = rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (kinematic) {
            // A zero mass makes Bullet mark the body as static, so the flags are set afterwards to
            // put kinematic in its place.
            rigid->setMassProps(0, btVector3(0, 0, 0));
            rigid->setCollisionFlags((flags & ~btCollisionObject::CF_STATIC_OBJECT) |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid->setActivationState(DISABLE_DEACTIVATION);
        } else {
            const btScalar mass = body.SafeMass();
            // Fallback for a body without shapes, equal to a solid sphere of radius 1 (two fifths
            // of the mass): mass 10 gives 4 on each axis. Zero would stop all turning, because
            // Bullet treats a zero inertia as infinite.
            btVector3 inertia(mass * 0.4f, mass * 0.4f, mass * 0.4f);
            if (actor.compound.getNumChildShapes() > 0) actor.compound.calculateLocalInertia(mass, inertia);
            // The saved flags may still hold the static bit of a zero mass. setMassProps clears it
            // for a mass above zero and therefore has to follow.
            rigid->setCollisionFlags(flags);
            rigid->setMassProps(mass, inertia);
            // A plain setActivationState is ignored while the body is in DISABLE_DEACTIVATION, the
            // state that being kinematic leaves behind.
            rigid->forceActivationState(ACTIVE_TAG);
            rigid->activate(true);
        }
        // Bullet caches the inertia in world space, and setMassProps changes just the local one.
        rigid->updateInertiaTensor();
        if (inWorld && switched) world.addRigidBody(rigid);
    }

    // Brings the actors in line with the scene: rebuilds changed ones, removes stale ones, moves what was moved.
    void Sync(bool forStep, float step) {
        const auto wanted = Desired();
        auto next = wanted.begin();
        // Many bodies often leave at once (a burst of pieces cleared away), and a rebuilt actor leaves and comes back.
        const IndexedPairCache::RemovalBatch removals(pairCache);
        // Both sequences rise by key, so one joint walk finds the actors that are no longer
        // wanted. They go first, before the loop below builds and moves the rest.
        for (auto it = actors.begin(); it != actors.end();) {
            while (next != wanted.end() && next->key < it->first)
                ++next;
            if (next == wanted.end() || next->key != it->first) {
                RemoveFromWorld(*it->second);
                it = actors.erase(it);
            } else {
                ++it;
            }
        }
        // Both reused: most actors are unchanged from the step before.
        std::vector<float> signature;
        std::vector<PlacedShape> placed;
        for (const Wanted& want : wanted) {
            // Kind and body lead the signature, so a collider that turns into a trigger or changes
            // its body is rebuilt although it keeps its key.
            signature.assign(1, static_cast<float>(want.kind));
            if (want.body) signature.push_back(static_cast<float>(want.body->GetInstanceID()));
            const Transform& frame = FrameOf(want);
            placed.clear();
            for (Collider* collider : want.colliders) {
                placed.push_back(PlaceShape(*collider, frame));
                AppendSignature(signature, *collider, placed.back());
            }
            // A key seen for the first time gets an empty slot here, which the next test treats as
            // a change.
            auto& slot = actors[want.key];
            if (!slot || slot->signature != signature) {
                // The world must let go of the old object before the assignment destroys it. A
                // body's motion is not lost, because Push loads the velocity from the PhysicsBody
                // in each step.
                if (slot) RemoveFromWorld(*slot);
                slot = Build(want, signature, placed);
            }
            Push(*slot, forStep, step);
        }
    }

    // Sets the pose wherever Bullet keeps one; for a rigid body the last of these calls also
    // renews the world inertia. The broadphase holds a box of its own that has to follow.
    // Recording the pose in the actor keeps the next Push from seeing a difference.
    void Teleport(Actor& actor, const Vector3& position, const Quaternion& rotation) {
        const btTransform pose(ToBt(rotation), ToBt(position));
        actor.object->setWorldTransform(pose);
        actor.object->setInterpolationWorldTransform(pose);
        if (auto* rigid = btRigidBody::upcast(actor.object.get())) rigid->setCenterOfMassTransform(pose);
        world.updateSingleAabb(actor.object.get());
        actor.pose = position;
        actor.rotation = rotation;
    }

    // Carries the scene's state into one actor. Outside a step it stops after the pose, so forces
    // and sleep or wake requests wait untouched for the real step.
    void Push(Actor& actor, bool forStep, float step) {
        if (actor.kind != ActorKind::Body) {
            // Desired gives a static or trigger actor exactly one collider, so front() exists and
            // is also the frame.
            const Transform& frame = actor.children.front()->collider->transform();
            if (frame.position() != actor.pose || frame.rotation() != actor.rotation)
                Teleport(actor, frame.position(), frame.rotation());
            return;
        }
        PhysicsBody& body = *actor.body;
        auto* rigid = static_cast<btRigidBody*>(actor.object.get());
        Transform& transform = body.transform();
        // A requested move goes through the transform, and the comparison below then carries it to
        // Bullet. If just one half was requested, the other keeps the transform's present value.
        if (body._movePosition || body._moveRotation) {
            transform.SetPositionAndRotation(body._movePosition.value_or(transform.position()),
                                             body._moveRotation.value_or(transform.rotation()));
            body._movePosition.reset();
            body._moveRotation.reset();
        }
        // Equal poses mean that the last change came from Build, Teleport or WriteBack; a
        // difference means that the scene has moved the object since.
        if (transform.position() != actor.pose || transform.rotation() != actor.rotation)
            Teleport(actor, transform.position(), transform.rotation());
        if (!forStep) return;
        ApplyMass(actor, body);
        const auto factor = [](bool frozen) { return frozen ? btScalar(0) : btScalar(1); };
        // Bullet multiplies a force by these factors at the moment it is applied, so they have to
        // be set before the force and torque below.
        rigid->setLinearFactor(btVector3(factor(HasFlag(body.constraints, RigidbodyConstraints::FreezePositionX)),
                                         factor(HasFlag(body.constraints, RigidbodyConstraints::FreezePositionY)),
                                         factor(HasFlag(body.constraints, RigidbodyConstraints::FreezePositionZ))));
        rigid->setAngularFactor(btVector3(factor(HasFlag(body.constraints, RigidbodyConstraints::FreezeRotationX)),
                                          factor(HasFlag(body.constraints, RigidbodyConstraints::FreezeRotationY)),
                                          factor(HasFlag(body.constraints, RigidbodyConstraints::FreezeRotationZ))));
        if (body.isKinematic) {
            // Kinematic bodies carry the velocity of their move, so that what they push gets it.
            const Vector3 velocity = step > 0.f ? (actor.pose - actor.stepPosition) / step : Vector3::zero;
            rigid->setLinearVelocity(ToBt(velocity));
            rigid->setAngularVelocity(btVector3(0, 0, 0));
            // Kept for contact reports: a move of 0.1 in a step of 0.02 counts as a velocity of 5.
            actor.preStepVelocity = velocity;
            // The next velocity is measured from here and not from the last pose, because queries
            // may sync and update the pose several times between two steps.
            actor.stepPosition = actor.pose;
            // Dropped without being applied, so that they do not pile up and act at once when the
            // body becomes dynamic.
            body._force = body._torque = Vector3::zero;
            return;
        }
        rigid->setGravity(body.useGravity ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
        rigid->setDamping(Damping(body.drag, step), Damping(body.angularDrag, step));
        // The PhysicsBody holds the velocity that counts. Loading it in each step lets scene code
        // change it and carries it over a rebuild of the actor.
        rigid->setLinearVelocity(ToBt(body.Freeze(body._velocity)));
        rigid->setAngularVelocity(ToBt(body.FreezeAngular(body._angularVelocity)));
        rigid->applyCentralForce(ToBt(body._force));
        rigid->applyTorque(ToBt(body._torque));
        // Used up by this step; without the reset they would act again in the next one.
        body._force = body._torque = Vector3::zero;
        if (body.collisionDetectionMode != CollisionDetectionMode::Discrete) {
            btVector3 lo, hi;
            // Measured in the body's own frame, so turning the body does not change the result. A
            // box of 1 x 0.2 x 1 gives 0.2: a move beyond 0.1 in a step is swept with a sphere of
            // radius 0.08, which fits inside the box. The floor of 0.01 keeps the threshold from
            // reaching 0, which switches the sweep off.
            actor.compound.getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 extent = hi - lo;
            const btScalar smallest = std::max<btScalar>(0.01f, std::min({extent.x(), extent.y(), extent.z()}));
            rigid->setCcdMotionThreshold(smallest * 0.5f);
            rigid->setCcdSweptSphereRadius(smallest * 0.4f);
        } else {
            rigid->setCcdMotionThreshold(0);
        }
        if (body._sleepRequested) {
            // Comes after ApplyMass, which may just have woken the body.
            rigid->setActivationState(ISLAND_SLEEPING);
            body._sleepRequested = false;
        } else if (body._wakeRequested) {
            rigid->activate(true);
            body._wakeRequested = false;
        }
        actor.preStepVelocity = body._velocity;
    }

    // Reads back dynamic bodies alone, because the others take their pose from the scene. Must
    // follow the step directly, before another Sync compares poses.
    void WriteBack() {
        for (auto& [key, actor] : actors) {
            if (!actor->dynamic()) continue;
            auto* rigid = static_cast<btRigidBody*>(actor->object.get());
            PhysicsBody& body = *actor->body;
            const btTransform& pose = rigid->getWorldTransform();
            actor->pose = FromBt(pose.getOrigin());
            actor->rotation = FromBt(pose.getRotation());
            body.transform().SetPositionAndRotation(actor->pose, actor->rotation);
            // Reading the transform back may round; remember what it holds so it does not count as a teleport.
            actor->pose = body.transform().position();
            actor->rotation = body.transform().rotation();
            body._velocity = FromBt(rigid->getLinearVelocity());
            body._angularVelocity = FromBt(rigid->getAngularVelocity());
            body._sleeping = !rigid->isActive();
        }
    }

    std::map<PairKey, PairState> CurrentPairs() {
        std::map<PairKey, PairState> pairs;
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            const Actor* a = ActorOf(manifold->getBody0());
            const Actor* b = ActorOf(manifold->getBody1());
            if (!a || !b) continue;
            const bool trigger = a->kind == ActorKind::Trigger || b->kind == ActorKind::Trigger;
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                // Bullet keeps points whose surfaces are still slightly apart. Solids count as
                // touching up to a gap of 0.01, so that a resting pair does not flicker between
                // exit and enter, whereas a trigger needs real contact.
                if (point.getDistance() > (trigger ? btScalar(0) : btScalar(0.01))) continue;
                // The indexes are places in children as OnContactAdded wrote them; a point outside
                // that range cannot be matched to a collider and is left out.
                if (point.m_index0 < 0 || point.m_index1 < 0 ||
                    point.m_index0 >= static_cast<int>(a->children.size()) ||
                    point.m_index1 >= static_cast<int>(b->children.size()))
                    continue;
                const ChildEntry& first = *a->children[static_cast<std::size_t>(point.m_index0)];
                const ChildEntry& second = *b->children[static_cast<std::size_t>(point.m_index1)];
                if (!first.collider || !second.collider) continue;
                // Orders the pair by id. What has a side to it, the colliders, velocities and
                // normal, is turned along with it, so a state reads the same whichever object
                // Bullet put first.
                const bool swap = first.collider->GetInstanceID() > second.collider->GetInstanceID();
                const PairKey key = swap ? PairKey{second.collider->GetInstanceID(), first.collider->GetInstanceID()}
                                         : PairKey{first.collider->GetInstanceID(), second.collider->GetInstanceID()};
                auto [it, inserted] = pairs.try_emplace(key);
                PairState& state = it->second;
                if (inserted) {
                    state.first = swap ? second.collider : first.collider;
                    state.second = swap ? first.collider : second.collider;
                    // Children of one body share its linear velocity; spin is not included, and an
                    // actor without a body counts as still.
                    const Vector3 velocityA = a->body ? a->preStepVelocity : Vector3::zero;
                    const Vector3 velocityB = b->body ? b->preStepVelocity : Vector3::zero;
                    state.firstVelocity = swap ? velocityB : velocityA;
                    state.secondVelocity = swap ? velocityA : velocityB;
                    state.trigger = trigger;
                    state.contacts.reserve(static_cast<std::size_t>(manifold->getNumContacts()));
                }
                // Bullet's normal points from body 1 towards body 0.
                const Vector3 normal = FromBt(point.m_normalWorldOnB) * (swap ? -1.f : 1.f);
                const Vector3 at = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
                state.contacts.push_back(
                    {at, normal, static_cast<float>(point.getDistance()), state.first, state.second});
                // Summed over the points: two points of 3 along the same normal make 6. It is the
                // push along the normal, without friction.
                state.impulse += normal * static_cast<float>(point.getAppliedImpulse());
            }
        }
        return pairs;
    }

    // The member function Report hides this name, hence the spelling enum Report in the parameter
    // of Queue.
    enum class Report { Enter, Stay, Exit };

    // One report to one side of a pair; the collision it carries is built only when someone listens.
    struct Delivery {
        Report report;
        bool trigger;
        Ref<Collider> self, other;
        // Points into previousPairs or exits, neither of which changes while deliveries are under
        // way.
        const PairState* state;
        bool firstSide;
    };

    // The listening components of one object, found once per report instead of once per contact pair.
    using Audience = std::vector<std::pair<Ref<Component>, IContactListener*>>;
    // Holds for one report. A component that a listener adds to an object already looked up is not
    // heard before the next report.
    std::unordered_map<std::int32_t, Audience> audiences;

    // The state is stored from the first collider's view. For the second one the normals and the
    // impulse change sign and the colliders trade places: an impulse of (0, 5, 0) becomes (0, -5,
    // 0).
    static Collision SideOf(const PairState& state, bool firstSide) {
        Collision collision;
        const Ref<Collider>& other = firstSide ? state.second : state.first;
        collision.otherCollider = other;
        if (Collider* collider = other.Get()) {
            collision.otherBody = Ref<PhysicsBody>(collider->attachedBody());
            collision.otherObject = collider->sceneObject().ref();
        }
        // The velocity of the other collider as seen from this one: at 2 against 5 along an axis,
        // the side moving at 2 gets 3 and the other -3.
        collision.relativeVelocity =
            firstSide ? state.secondVelocity - state.firstVelocity : state.firstVelocity - state.secondVelocity;
        const float sign = firstSide ? 1.f : -1.f;
        collision.impulse = state.impulse * sign;
        collision.contacts.reserve(state.contacts.size());
        for (const ContactPoint& contact : state.contacts)
            collision.contacts.push_back({contact.point, contact.normal * sign, contact.separation,
                                          firstSide ? contact.thisCollider : contact.otherCollider,
                                          firstSide ? contact.otherCollider : contact.thisCollider});
        return collision;
    }

    void Report() {
        auto current = CurrentPairs();
        // Has to be settled before current replaces previousPairs below.
        for (auto& [key, state] : current)
            state.wasTouching = previousPairs.count(key) > 0;
        std::vector<PairState> exits;
        for (auto& [key, state] : previousPairs)
            if (!current.count(key)) {
                // A pair that has parted has no points or impulse left, but it keeps the
                // velocities of the last step in which it touched.
                state.contacts.clear();
                state.impulse = Vector3::zero;
                exits.push_back(std::move(state));
            }
        previousPairs = std::move(current);
        std::vector<Delivery> deliveries;
        deliveries.reserve(2 * (previousPairs.size() + exits.size()));
        // Tells each pair to both sides, the first collider's side first. The deliveries keep
        // pointers to the states, so exits must be complete by now: growing it would move its
        // elements.
        auto Queue = [&](enum Report report, const PairState& state) {
            deliveries.push_back({report, state.trigger, state.first, state.second, &state, true});
            deliveries.push_back({report, state.trigger, state.second, state.first, &state, false});
        };
        for (auto& [key, state] : previousPairs)
            Queue(state.wasTouching ? Report::Stay : Report::Enter, state);
        for (const PairState& state : exits)
            Queue(Report::Exit, state);
        audiences.clear();
        for (auto& delivery : deliveries)
            Deliver(delivery);
        audiences.clear();
        // Drops the events of scene objects that are gone.
        for (auto it = events.begin(); it != events.end();)
            it = it->second.first ? std::next(it) : events.erase(it);
    }

    const Audience& AudienceOf(const SceneObject& object) {
        // The components are scanned once per object and report. An object without listeners is
        // remembered too, with an empty list.
        auto [it, inserted] = audiences.try_emplace(object.GetInstanceID());
        if (inserted)
            for (const auto& component : object.components())
                if (auto* listener = dynamic_cast<IContactListener*>(component.get()))
                    it->second.emplace_back(Ref<Component>(component.get()), listener);
        return it->second;
    }

    // Reports to the collider's own object and, if its body sits on another object, to that one as
    // well. The report is dropped if either collider can no longer be reached.
    void Deliver(const Delivery& delivery) {
        Collider* self = delivery.self.Get();
        if (!self || !delivery.other) return;
        std::array<Ref<SceneObject>, 2> recipients{self->sceneObject().ref(), Ref<SceneObject>()};
        if (PhysicsBody* body = self->attachedBody(); body && &body->sceneObject() != &self->sceneObject())
            recipients[1] = body->sceneObject().ref();
        std::optional<Collision> collision;
        for (const Ref<SceneObject>& recipient : recipients) {
            SceneObject* object = recipient.Get();
            if (!object) continue;
            const Audience& audience = AudienceOf(*object);
            auto it = events.find(object->GetInstanceID());
            const bool raised = it != events.end() && it->second.first;
            if (audience.empty() && !raised) continue;
            // Built at most once per delivery and shared by both recipients. A trigger gets an
            // empty one, as its calls pass just the other collider.
            if (!collision) collision = delivery.trigger ? Collision{} : SideOf(*delivery.state, delivery.firstSide);
            for (const auto& [handle, listener] : audience) {
                Component* component = handle.Get();
                // Checked again before each call, because an earlier listener may have destroyed
                // or disabled this component or removed the other collider.
                if (!component || !component->isActiveAndEnabled() || !delivery.other) continue;
                Guard(component, [&] { Call(*listener, delivery, *collision); });
            }
            // A listener may have dropped the object's events meanwhile.
            it = events.find(object->GetInstanceID());
            // The earlier iterator cannot be reused: a listener that calls Events may add to the
            // map, and a rehash invalidates iterators.
            if (it != events.end() && it->second.first && delivery.other)
                Guard(object, [&] { Raise(*it->second.second, delivery, *collision); });
        }
    }

    // Logs a standard exception together with the object it concerns, so that one failing listener
    // does not keep the others from their reports.
    template <class F>
    static void Guard(const Object* context, F&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error(std::string("Contact report failed: ") + error.what(), context);
        }
    }

    static void Call(IContactListener& listener, const Delivery& delivery, const Collision& collision) {
        Collider* other = delivery.other.Get();
        if (!other) return;
        if (delivery.trigger) {
            if (delivery.report == Report::Enter) listener.OnTriggerEnter(*other);
            if (delivery.report == Report::Stay) listener.OnTriggerStay(*other);
            if (delivery.report == Report::Exit) listener.OnTriggerExit(*other);
            return;
        }
        if (delivery.report == Report::Enter) listener.OnCollisionEnter(collision);
        if (delivery.report == Report::Stay) listener.OnCollisionStay(collision);
        if (delivery.report == Report::Exit) listener.OnCollisionExit(collision);
    }

    static void Raise(ContactEvents& target, const Delivery& delivery, const Collision& collision) {
        Collider* other = delivery.other.Get();
        if (!other) return;
        if (delivery.trigger) {
            if (delivery.report == Report::Enter) target.onTriggerEnter.Invoke(*other);
            if (delivery.report == Report::Stay) target.onTriggerStay.Invoke(*other);
            if (delivery.report == Report::Exit) target.onTriggerExit.Invoke(*other);
            return;
        }
        if (delivery.report == Report::Enter) target.onCollisionEnter.Invoke(collision);
        if (delivery.report == Report::Stay) target.onCollisionStay.Invoke(collision);
        if (delivery.report == Report::Exit) target.onCollisionExit.Invoke(collision);
    }

    // Calls visit(entry, childWorldTransform) for every shaped child that the mask and trigger rule let through.
    template <class F>
    void ForEachChild(int layerMask, bool hitTriggers, F&& visit) {
        for (auto& [key, actor] : actors) {
            if (actor->kind == ActorKind::Trigger && !hitTriggers) continue;
            const btTransform& pose = actor->object->getWorldTransform();
            // Goes through the compound even for an actor that collides by its bare shape, since
            // Build fills the compound in both cases.
            for (int i = 0; i < actor->compound.getNumChildShapes(); ++i) {
                auto* entry = static_cast<ChildEntry*>(actor->compound.getChildShape(i)->getUserPointer());
                // Each layer is one bit of the mask: 5 is binary 101 and lets layers 0 and 2
                // through. Children whose collider is gone but whose actor still waits for the
                // next Sync are skipped.
                if (!entry || !entry->collider || !((layerMask >> entry->layer) & 1)) continue;
                visit(*entry, pose * actor->compound.getChildTransform(i));
            }
        }
    }
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}

// Defined where Impl is complete, which the unique_ptr needs in order to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhase(FramePhase phase) {
    const float step = Time::fixedDeltaTime();
    if (phase == FramePhase::Simulate) {
        _impl->Sync(true, step);
        // With a maximum of 0 substeps Bullet advances once by exactly the given time, instead of
        // cutting it into fixed substeps and carrying over a rest.
        _impl->world.stepSimulation(step, 0, step);
        _impl->WriteBack();
    } else if (phase == FramePhase::AfterSimulate) {
        _impl->Report();
    }
}

// Takes effect at the next Sync, which builds the actor. The set holds a plain pointer, so the
// collider has to be unregistered before it is destroyed.
void PhysicsWorld::Register(Collider& collider) {
    _impl->colliders.insert(&collider);
}
// The actor itself stays in the world until the next Sync finds it no longer wanted.
void PhysicsWorld::Unregister(Collider& collider) {
    _impl->colliders.erase(&collider);
}
void PhysicsWorld::Register(PhysicsBody& body) {
    _impl->bodies.insert(&body);
}
void PhysicsWorld::Unregister(PhysicsBody& body) {
    _impl->bodies.erase(&body);
}

ContactEvents& PhysicsWorld::Events(SceneObject& object) {
    // Starts afresh when the id is new or its object is gone, so old handlers are not passed on.
    // The reference is good until the object has gone and a report clears the entry.
    auto& slot = _impl->events[object.GetInstanceID()];
    if (!slot.first || !slot.second) slot = {object.ref(), std::make_unique<ContactEvents>()};
    return *slot.second;
}

// Brings shapes and poses up to date without the forces and velocities of a step. Queries call it
// themselves, so each of them pays for a full pass over the registered bodies and colliders.
void PhysicsWorld::SyncTransforms() {
    _impl->Sync(false, Time::fixedDeltaTime());
}

std::vector<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              int layerMask, bool hitTriggers, bool all) {
    std::vector<RaycastHit> hits;
    const float length = direction.magnitude();
    // Written as negated comparisons so that NaN is turned away too. A zero direction would lead
    // to a division by zero below.
    if (!(length > 0.f) || !(maxDistance > 0.f)) return hits;
    SyncTransforms();
    const Vector3 unit = direction / length;
    // Bullet casts segments; an endless ray ends far beyond any scene.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e7f;
    const btVector3 from = ToBt(origin), to = ToBt(origin + unit * reach);
    const btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    // Each child is tested on its own and yields its nearest hit, so a collider appears at most
    // once in the result.
    _impl->ForEachChild(layerMask, hitTriggers, [&](ChildEntry& entry, const btTransform& pose) {
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        btCollisionWorld::rayTestSingle(fromPose, toPose, entry.actor->object.get(), entry.shape.get(), pose, result);
        if (!result.hasHit()) return;
        RaycastHit hit;
        hit.collider = entry.collider;
        hit.body =
            entry.collider->attachedBody() ? Ref<PhysicsBody>(entry.collider->attachedBody()) : Ref<PhysicsBody>();
        hit.point = FromBt(result.m_hitPointWorld);
        hit.normal = FromBt(result.m_hitNormalWorld).normalized();
        // The fraction runs from 0 to 1 along the segment: 0.25 on a reach of 10 is a distance of
        // 2.5, whatever the length of the direction passed in.
        hit.distance = static_cast<float>(result.m_closestHitFraction) * reach;
        hits.push_back(hit);
    });
    // Children were visited in key order and not by distance, so the sort has to come before the
    // list is cut to the nearest hit.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   bool hitTriggers) {
    std::vector<Collider*> found;
    // A negative or NaN radius finds nothing, while 0 is allowed and widened to 1e-6 to act as a
    // point.
    if (!(radius >= 0.f)) return found;
    SyncTransforms();
    btSphereShape sphere(std::max(radius, 1e-6f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    // The box around the sphere spares distant children the exact contact test.
    const btVector3 lo(center.x - radius, center.y - radius, center.z - radius);
    const btVector3 hi(center.x + radius, center.y + radius, center.z + radius);
    struct Touch : btCollisionWorld::ContactResultCallback {
        bool touched = false;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet can report points whose surfaces are still apart; a distance of 0 or less
            // means that they touch or overlap.
            if (point.getDistance() <= 0) touched = true;
            return 0;
        }
    };
    _impl->ForEachChild(layerMask, hitTriggers, [&](ChildEntry& entry, const btTransform& pose) {
        btVector3 childLo, childHi;
        entry.shape->getAabb(pose, childLo, childHi);
        if (!TestAabbAgainstAabb2(lo, hi, childLo, childHi)) return;
        // A temporary object holding this one child, because testing the actor's own object would
        // cover all its colliders at once and not say which was hit.
        btCollisionObject target;
        target.setCollisionShape(entry.shape.get());
        target.setWorldTransform(pose);
        Touch touch;
        _impl->world.contactPairTest(&probe, &target, touch);
        Collider* collider = entry.collider.Get();
        if (touch.touched && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    });
    return found;
}

} // namespace Engine
