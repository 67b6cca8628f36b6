/*
 * Registers SpriteRenderer as a component type; the class holds only data.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

} // namespace Engine
