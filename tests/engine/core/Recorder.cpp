/*
 * Registers Recorder in the type registry, from a single source file.
 */
#include "tests/engine/core/Recorder.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine::Testing {
ENGINE_REGISTER_COMPONENT(Recorder);
} // namespace Engine::Testing
