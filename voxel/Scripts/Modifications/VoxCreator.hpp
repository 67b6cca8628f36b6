#pragma once
// An empty marker component: scene data tags the objects that voxel objects are made from with it; it does
// nothing itself.

#include "engine/core/Component.hpp"

namespace Krumbel {

// No fields of its own: the base's `enabled` is all a scene stores.
class VoxCreator : public Engine::Component {};

} // namespace Krumbel
