/*
 * Registers the plain label component with the type registry.
 */
#include "engine/ui/Text.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Text);

} // namespace Engine
