#pragma once
// The destroy token of a scene object: cancelled at the start of the object's destroy (before its tweens are
// killed); already cancelled for an object that is gone.

#include "engine/async/CancellationToken.hpp"

namespace Engine {

class Component;
class SceneObject;

CancellationToken GetCancellationTokenOnDestroy(SceneObject& object);
CancellationToken GetCancellationTokenOnDestroy(Component& component);

} // namespace Engine
