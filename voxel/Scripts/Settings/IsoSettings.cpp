/*
 * Registers the shared isolation settings as an engine asset type.
 */
#include "voxel/Scripts/Settings/IsoSettings.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Krumbel {

ENGINE_REGISTER_ASSET(IsoSettings);

} // namespace Krumbel
