#pragma once
// Settings of the voxel fragmenter: the share of the removed voxels that come back as single cubes.

#include "voxel/Scripts/Jobs/Fragmenter/FragmenterData.hpp"

#include "engine/core/FieldVisitor.hpp"

namespace Krumbel {

struct VoxelFragmenterData : FragmenterData {
    float cover = 0.5f;

    ENGINE_STRUCT_FIELDS(cover)
};

} // namespace Krumbel
