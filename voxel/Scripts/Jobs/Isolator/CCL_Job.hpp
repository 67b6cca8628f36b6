#pragma once
// Connected-component labelling of a voxel grid over face neighbours: every component gets the smallest label it
// was handed in index order, and every component touching the anchoring face gets 1.

#include "voxel/Scripts/Data/Voxel.hpp"
#include "voxel/Scripts/Interfaces/IVoxIsolation.hpp"
#include "voxel/Scripts/Settings/IsoSettings.hpp"

#include "engine/core/Vector3Int.hpp"
#include "engine/jobs/NativeArray.hpp"

namespace Krumbel {

struct CCL_Job {
    Engine::Vector3Int length;
    Engine::NativeArray<Voxel>::ReadOnly inputVoxels;
    Engine::NativeArray<IsolationLabel>::View labeling;
    IsolationOrigin originType = IsolationOrigin::YNeg;

    // Labels are handed out as a scan that rewrites merged labels would hand them out, but merges go through a
    // union-find whose roots are the smallest labels, so the result is the same without rewriting earlier cells.
    void Execute() const;
};

} // namespace Krumbel
