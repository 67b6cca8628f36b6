#pragma once
// The worker-thread job that builds a mesh's collision shape into the physics engine's cache, so that assigning
// the mesh to its collider later costs nothing on the main thread.

#include "voxel/Scripts/Jobs/ColliderBaker/MeshBakeInformation.hpp"

namespace Krumbel {

struct ColliderBakeJob {
    MeshBakeInformation bakeInfo;

    void Execute() const;
};

} // namespace Krumbel
