#pragma once
// How a voxel object's objectScale is read: as the edge of one voxel, or as the length of the grid's diagonal.

namespace Krumbel {

enum class ScaleType { Voxel = 0, Units = 1 };

} // namespace Krumbel
