#include "engine/async/DestroyCancellation.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/rx/ObservableDestroyTrigger.hpp"

namespace Engine {

CancellationToken GetCancellationTokenOnDestroy(SceneObject& object) {
    if (!object.IsAlive()) return CancellationToken::Cancelled();
    return ObservableDestroyTrigger::Of(object).GetCancellationToken();
}

CancellationToken GetCancellationTokenOnDestroy(Component& component) {
    if (!component.IsAlive()) return CancellationToken::Cancelled();
    return GetCancellationTokenOnDestroy(component.sceneObject());
}

} // namespace Engine
