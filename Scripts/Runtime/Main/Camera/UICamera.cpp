/*
 * Registers the interface camera's component type with the engine.
 */
#include "Scripts/Runtime/Main/Camera/UICamera.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(UICamera);

} // namespace Vantor::Main
