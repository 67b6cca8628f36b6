/*
 * Registers the shared destruction settings as an engine asset type.
 */
#include "voxel/Scripts/Settings/DynSettings.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Krumbel {

ENGINE_REGISTER_ASSET(DynSettings);

} // namespace Krumbel
