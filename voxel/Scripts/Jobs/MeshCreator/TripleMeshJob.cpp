/*
 * Wraps three sets of lists as streams for a single MeshJob::Write call.
 */
#include "voxel/Scripts/Jobs/MeshCreator/TripleMeshJob.hpp"

#include <array>

namespace Krumbel {

// All twelve list pointers and dataArray must be set before this runs, as it dereferences each.
void TripleMeshJob::Execute() const {
    const std::array<MeshJob::Streams, 3> sets = {{
        {*vert1, *normals1, *colors1, *tris1, extent1.AsSpan()},
        {*vert2, *normals2, *colors2, *tris2, extent2.AsSpan()},
        {*vert3, *normals3, *colors3, *tris3, extent3.AsSpan()},
    }};
    MeshJob::Write((*dataArray)[0], sets, boundsValues);
}

} // namespace Krumbel
