#pragma once
// The shape of a destruction request: a sphere around a point, a capsule around a segment, or an axis-aligned box.

namespace Krumbel {

enum class DestructionType { Sphere = 0, Line = 1, Cube = 2 };

} // namespace Krumbel
