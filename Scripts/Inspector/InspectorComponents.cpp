// Registers the editor support components so that scenes may carry them.
#include "Scripts/Inspector/InspectorComponentRemover.hpp"
#include "Scripts/Inspector/InspectorFreezeTransform.hpp"
#include "Scripts/Inspector/InspectorLockComponent.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Vantor {
ENGINE_REGISTER_COMPONENT(InspectorComponentRemover);
ENGINE_REGISTER_COMPONENT(InspectorFreezeTransform);
ENGINE_REGISTER_COMPONENT(InspectorLockComponent);
} // namespace Vantor
