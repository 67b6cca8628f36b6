#include "Scripts/Custom/Converter/CameraCvt.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Vantor {

Engine::Vector3 CameraCvt::WorldToScreenSpaceOverlay(const Engine::Camera& worldCamera,
                                                     const Engine::Vector3& worldPosition) {
    const Engine::Vector3 screen = worldCamera.WorldToScreenPoint(worldPosition);
    return Engine::Vector3(screen.x, screen.y, 0.f);
}

Engine::Vector3 CameraCvt::WorldToScreenSpaceCamera(const Engine::Camera& worldCamera,
                                                    const Engine::Camera* canvasCamera,
                                                    const Engine::RectTransform& canvasRect,
                                                    const Engine::Vector3& worldPosition) {
    const Engine::Vector3 screen = WorldToScreenSpaceOverlay(worldCamera, worldPosition);
    // A miss leaves the zero it starts with; callers place the element either way.
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, Engine::Vector2(screen.x, screen.y),
                                                                     canvasCamera, local);
    return Engine::Vector3(local.x, local.y, 0.f);
}

} // namespace Vantor
