/*
 * Resolves a binding by name at the moment of the call, and logs a warning and returns when the
 * target or the handler is not found.
 */
#include "engine/ui/PersistentCall.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <typeindex>

namespace Engine {

void PersistentCall::Invoke() const {
    Component* component = target.Get();
    if (!component) {
        Log::Warning("A widget's call to '" + method + "' has no target.");
        return;
    }
    // typeid on the dereferenced component gives its actual class, not Component, so the lookup
    // uses the type that registered the handler.
    const TypeRegistry::Handler* handler = TypeRegistry::FindHandler(typeid(*component), method);
    if (!handler) {
        Log::Warning("'" + TypeRegistry::NameOf(typeid(*component)) + "' has no handler '" + method + "'.", component);
        return;
    }
    (*handler)(*component);
}

} // namespace Engine
