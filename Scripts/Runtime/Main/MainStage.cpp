/*
 * Registers the stage component, whose preparation task finishes at once without waiting.
 */
#include "Scripts/Runtime/Main/MainStage.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(MainStage);

Engine::Task<void> MainStage::InitializeTask(Engine::CancellationToken) {
    co_return;
}

} // namespace Vantor::Main
