#pragma once
// BoxMeshCollision (private to the physics module): contacts of a box against a mesh collider, found triangle by
// triangle with separating axes and face clipping in place of the general convex-convex search and its
// per-triangle dispatch, so that a fragment resting on or pushed into a carved object costs a few dot products
// per triangle near it.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;
class btPersistentManifold;

namespace Engine {

class BoxMeshCollision final : public btActivatingCollisionAlgorithm {
public:
    BoxMeshCollision(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                     const btCollisionObjectWrapper* body1, bool swapped);
    ~BoxMeshCollision() override;
    BoxMeshCollision(const BoxMeshCollision&) = delete;
    BoxMeshCollision& operator=(const BoxMeshCollision&) = delete;

    // Makes the dispatcher use this for pairs of a box and a scaled triangle mesh, in either order.
    static void Register(btCollisionDispatcher& dispatcher);

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

    btPersistentManifold* _manifold;
    bool _swapped;
};

} // namespace Engine
