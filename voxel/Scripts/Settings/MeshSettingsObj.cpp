/*
 * Registers the shared mesh settings as an engine asset type.
 */
#include "voxel/Scripts/Settings/MeshSettingsObj.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Krumbel {

ENGINE_REGISTER_ASSET(MeshSettingsObj);

} // namespace Krumbel
