/*
 * Places the finger icon on the screen, hidden from Initialize on.
 */
#include "Scripts/Runtime/Main/UI/DebugUI.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(DebugUI);

void DebugUI::Initialize(const Config& config) {
    _config = config;
    ComponentExt::SetActive(*_imageFinger, false);
}

// Moves the icon without showing it: a touch at (100, 200) puts it at (110, 135), with depth 0.
void DebugUI::MoveImageFinger(const Engine::Vector2& screenPosition) {
    _imageFinger->transform().position(
        Engine::Vector3(screenPosition.x + TapFingerOffset.x, screenPosition.y + TapFingerOffset.y, 0.f));
}

} // namespace Vantor::Main
