#include "engine/ui/RectTransformUtility.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenProjection.hpp"

#include <cmath>

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const ScreenRay ray = ScreenProjection::RayThrough(camera, screenPoint);
    const Vector3 normal = rect.rotation() * Vector3::back;
    const float facing = Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = Vector3::Dot(rect.position() - ray.origin, normal) / facing;
    // Without a camera the screen is the canvas plane itself: the point may lie on either side of it.
    if (camera && distance < 0.f) return false;
    worldPoint = ray.origin + ray.direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    const Vector3 screen = ScreenProjection::WorldToScreen(camera, worldPoint);
    return {screen.x, screen.y};
}

} // namespace Engine
