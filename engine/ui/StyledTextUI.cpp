/*
 * Registers the canvas rich text component with the type registry.
 */
#include "engine/ui/StyledTextUI.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(StyledTextUI);

} // namespace Engine
