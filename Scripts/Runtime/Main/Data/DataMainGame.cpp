/*
 * Enters the stage list asset in the engine's type registry.
 */
#include "Scripts/Runtime/Main/Data/DataMainGame.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_ASSET(DataMainGame);

} // namespace Vantor::Main
