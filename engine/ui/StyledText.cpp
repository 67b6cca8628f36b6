/*
 * Registers the world-space rich text component with the type registry.
 */
#include "engine/ui/StyledText.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(StyledText);

} // namespace Engine
