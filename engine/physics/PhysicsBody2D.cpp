/*
 * Registers the planar body as a component; its methods are inline.
 */
#include "engine/physics/PhysicsBody2D.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(PhysicsBody2D);

} // namespace Engine
