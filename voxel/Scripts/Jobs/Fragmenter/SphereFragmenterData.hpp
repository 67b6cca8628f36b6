#pragma once
// Settings of the sphere fragmenter: the range of piece radii (the maximum itself is never drawn) and the share of
// the removed voxels that pieces should take.

#include "voxel/Scripts/Jobs/Fragmenter/FragmenterData.hpp"

#include "engine/core/FieldVisitor.hpp"

namespace Krumbel {

struct SphereFragmenterData : FragmenterData {
    int minSphereRadius = 5;
    int maxSphereRadius = 10;
    float fragmentCover = 0.5f;

    ENGINE_STRUCT_FIELDS(minSphereRadius, maxSphereRadius, fragmentCover)
};

} // namespace Krumbel
