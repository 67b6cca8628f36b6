/*
 * An endless routine steps the camera at the end of each frame: drag changes two angles, the tilt
 * is clamped, and Place turns the angles into a position and a view direction. The routine lives
 * only between enable and disable, so enabling again does not stack a second loop.
 */
#include "voxel/Demo/Scripts/CameraOrbit.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(CameraOrbit);

void CameraOrbit::OnComponentEnabled() {
    StartRoutine(EveryEndOfFrame());
}

void CameraOrbit::OnComponentDisabled() {
    StopAllRoutines();
}

void CameraOrbit::OnComponentStarted() {
    // Without a target the end-of-frame step reports it; there is nothing to circle yet.
    if (target) Place();
}

Engine::Routine CameraOrbit::EveryEndOfFrame() {
    while (true) {
        co_await Engine::WaitForEndOfFrame{};
        Orbit();
    }
}

void CameraOrbit::Orbit() {
    if (!target) {
        Engine::Log::Warning("Target not set for CameraOrbit script!", this);
        return;
    }
    // Leaves before Place, so in item mode the camera does not follow a moving target either.
    if (controller && controller->inItemMode) return;
    if (Engine::Input::GetMouseButton(0) && !Engine::EventSystem::IsPointerOverSceneObject()) {
        currentRotationX -= Engine::Input::GetAxis("Mouse Y") * rotationSpeed;
        currentRotationY += Engine::Input::GetAxis("Mouse X") * rotationSpeed;
    }
    // Runs without a drag too, so limits changed meanwhile take hold on the next step.
    currentRotationX = Engine::Mathf::Clamp(currentRotationX, minVerticalAngle, maxVerticalAngle);
    Place();
}

void CameraOrbit::Place() {
    const Engine::Quaternion turn = Engine::Quaternion::Euler(currentRotationX, currentRotationY, 0.f);
    // With both angles at 0 and distance 5 the offset is (0, 0, -5). LookAt comes after, as it
    // depends on the new position.
    transform().position(target->position() + turn * Engine::Vector3(0.f, 0.f, -distance));
    transform().LookAt(*target);
}

} // namespace Krumbel
