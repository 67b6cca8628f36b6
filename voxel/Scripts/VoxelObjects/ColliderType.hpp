#pragma once
// The collider that quick setup gives a new voxel object: none, a triangle-mesh collider or a convex one.

namespace Krumbel {

enum class ColliderType { None = 0, Standard = 1, Convex = 2 };

} // namespace Krumbel
