#pragma once
// SceneLookup: the on-demand lookup behind every singleton accessor: a weak cache that, while empty or dead, asks the
// loaded scenes for an active component of the type again.

#include "engine/core/Objects.hpp"
#include "engine/core/Ref.hpp"

namespace Vantor::Detail {

// The cached component while it lives; otherwise the first active one of the loaded scenes (cached, may be null).
template <class T>
T* LookUpCached(Engine::Ref<T>& cache) {
    if (T* live = cache.Get()) return live;
    T* found = Engine::FindObjectOfType<T>();
    cache = Engine::Ref<T>(found);
    return found;
}

// Runs once per cache: every runtime clears it when it starts and ends.
template <class T>
void ResetWithRuntime(Engine::Ref<T>& cache) {
    Engine::Runtime::RegisterReset(&cache, [&cache] { cache.Reset(); });
}

} // namespace Vantor::Detail
