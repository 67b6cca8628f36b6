#include "Scripts/Custom/Converter/CameraCvt.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

#include <cmath>
#include <optional>

namespace Vantor {

namespace {

// An overlay canvas has no camera: its pixels are world units on the z = 0 plane, seen straight along +z from just
// in front of it.
constexpr float OverlayRayBackOff = 100.f;

Engine::Ray CanvasRay(const Engine::Camera* canvasCamera, const Engine::Vector3& screenPoint) {
    if (canvasCamera) return canvasCamera->ScreenPointToRay(screenPoint);
    return Engine::Ray(Engine::Vector3(screenPoint.x, screenPoint.y, -OverlayRayBackOff), Engine::Vector3::forward);
}

std::optional<Engine::Vector3> HitOnPlane(const Engine::Ray& ray, const Engine::Vector3& planePoint,
                                          const Engine::Vector3& planeNormal) {
    const float facing = Engine::Vector3::Dot(ray.direction, planeNormal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    const float along = Engine::Vector3::Dot(planePoint - ray.origin, planeNormal) / facing;
    if (along < 0.f) return std::nullopt;
    return ray.GetPoint(along);
}

} // namespace

Engine::Vector3 CameraCvt::WorldToScreenSpaceOverlay(const Engine::Camera& worldCamera,
                                                     const Engine::Vector3& worldPosition) {
    const Engine::Vector3 screen = worldCamera.WorldToScreenPoint(worldPosition);
    return Engine::Vector3(screen.x, screen.y, 0.f);
}

Engine::Vector3 CameraCvt::WorldToScreenSpaceCamera(const Engine::Camera& worldCamera,
                                                    const Engine::Camera* canvasCamera,
                                                    const Engine::Transform& canvasRect,
                                                    const Engine::Vector3& worldPosition) {
    const Engine::Vector3 screen = WorldToScreenSpaceOverlay(worldCamera, worldPosition);
    const auto hit = HitOnPlane(CanvasRay(canvasCamera, screen), canvasRect.position(), canvasRect.forward());
    if (!hit) return Engine::Vector3::zero;
    const Engine::Vector3 local = canvasRect.InverseTransformPoint(*hit);
    return Engine::Vector3(local.x, local.y, 0.f);
}

} // namespace Vantor
