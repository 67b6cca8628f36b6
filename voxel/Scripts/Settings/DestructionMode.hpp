#pragma once
// What becomes of the voxels a destruction removes: they vanish, come back as one piece, as rounded pieces, or as
// single cubes.

namespace Krumbel {

enum class DestructionMode { Remove = 0, SingleFragment = 1, SphereBasedFragments = 2, VoxelFragment = 3 };

} // namespace Krumbel
