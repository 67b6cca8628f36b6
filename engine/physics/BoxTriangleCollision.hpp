#pragma once
// BoxTriangleCollision (private to the physics module): contacts of a box against one triangle of a mesh collider
// by separating axes and face clipping, in place of the general convex-convex search, so that a fragment resting
// on or pushed into a carved object costs a few dot products per triangle.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;
class btPersistentManifold;

namespace Engine {

class BoxTriangleCollision final : public btActivatingCollisionAlgorithm {
public:
    BoxTriangleCollision(btPersistentManifold* manifold, const btCollisionAlgorithmConstructionInfo& info,
                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1, bool swapped);
    ~BoxTriangleCollision() override;

    // Makes the dispatcher use this for box-triangle pairs in either order.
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
    bool _ownManifold = false;
    bool _swapped;
};

} // namespace Engine
