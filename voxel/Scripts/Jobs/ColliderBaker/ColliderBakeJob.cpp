#include "voxel/Scripts/Jobs/ColliderBaker/ColliderBakeJob.hpp"

#include "engine/physics/Physics.hpp"

namespace Krumbel {

void ColliderBakeJob::Execute() const {
    // A mesh destroyed since scheduling simply has nothing to bake.
    Engine::Physics::BakeMesh(bakeInfo.InstanceID, bakeInfo.Convex == 1, bakeInfo.CookingOptions);
}

} // namespace Krumbel
