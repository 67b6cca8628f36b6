/*
 * Compares the height-to-width ratio of the screen with that of the reference size and scales a
 * camera's zoom by the result. Both kinds of SetUp start from GetAspectRatio and leave the camera
 * untouched when it gives 1, so the correction value is skipped then too.
 */
#include "Scripts/Custom/Component/Camera/CameraAspectSetterComp.hpp"

#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Camera.hpp"

#include <algorithm>

namespace Vantor {

ENGINE_REGISTER_COMPONENT(CameraAspectSetterComp);

void CameraAspectSetterComp::OnComponentCreated() {
    if (!GetComponent<Engine::Camera>()) sceneObject().AddComponent<Engine::Camera>();
}

float CameraAspectSetterComp::GetAspectRatio() const noexcept {
    const int screenWidth = Engine::Screen::width();
    const int screenHeight = Engine::Screen::height();
    // A size not yet known (a window being created, a misconfigured reference) must not turn into an infinite or
    // undefined zoom.
    if (screenWidth <= 0 || screenHeight <= 0 || _referenceScreenSize.x <= 0 || _referenceScreenSize.y <= 0)
        return MinScale;
    // The default reference gives 1350 / 1080 = 1.25. A 1080 by 2160 screen gives 2.0, so the
    // ratio is 1.6; a 1920 by 1080 screen gives 0.45, which is raised to 1. Without the casts,
    // integer division would cut 1.25 down to 1.
    const float screenAspect = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    const float referenceAspect =
        static_cast<float>(_referenceScreenSize.y) / static_cast<float>(_referenceScreenSize.x);
    return std::max(screenAspect / referenceAspect, MinScale);
}

void CameraAspectSetterComp::SetUp(CameraLookAtTargetComp& cameraLookAtTarget, float correctionValue) {
    const float ratio = GetAspectRatio();
    if (ratio <= 1.f) return;
    // A distance of 5 at ratio 1.6 with a correction of 0.5 becomes 8.5.
    cameraLookAtTarget.distance(cameraLookAtTarget.distance() * ratio + correctionValue);
    // The setter has already stored the new distance, hence false. The rig needs a target by now,
    // as MovePosition throws without one.
    cameraLookAtTarget
        .UpdateCameraFromTargetPosition(cameraLookAtTarget.distance(), cameraLookAtTarget.polarAngle(),
                                        cameraLookAtTarget.azimuthalAngle(), false)
        .MovePosition();
}

void CameraAspectSetterComp::SetUp(Engine::Camera& camera, float correctionValue) {
    const float ratio = GetAspectRatio();
    if (ratio <= 1.f) return;
    if (camera.orthographic)
        camera.orthographicSize = camera.orthographicSize * ratio + correctionValue;
    else
        camera.fieldOfView = camera.fieldOfView * ratio + correctionValue;
}

void CameraAspectSetterComp::SetUp(Engine::Camera& camera, const Engine::Vector2Int& referenceScreenSize,
                                   float correctionValue) {
    // The size is kept, so later calls of the other overloads use it as well.
    _referenceScreenSize = referenceScreenSize;
    SetUp(camera, correctionValue);
}

} // namespace Vantor
