#include "voxel/Scripts/Jobs/MeshCreator/TripleMeshJob.hpp"

#include <array>

namespace Krumbel {

void TripleMeshJob::Execute() const {
    const std::array<MeshJob::Streams, 3> sets = {{
        {vert1.AsSpan(), normals1.AsSpan(), colors1.AsSpan(), tris1.AsSpan()},
        {vert2.AsSpan(), normals2.AsSpan(), colors2.AsSpan(), tris2.AsSpan()},
        {vert3.AsSpan(), normals3.AsSpan(), colors3.AsSpan(), tris3.AsSpan()},
    }};
    MeshJob::Write((*dataArray)[0], sets, boundsValues);
}

} // namespace Krumbel
