/*
 * Registers the marker component with the engine's type registry.
 */
#include "voxel/Scripts/Modifications/VoxCreator.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(VoxCreator);

} // namespace Krumbel
