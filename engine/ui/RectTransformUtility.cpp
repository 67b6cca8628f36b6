#include "engine/ui/RectTransformUtility.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenProjection.hpp"

#include <cmath>

namespace Engine {

namespace {

// The ray meets the rectangle's plane (local z = 0) where it is solved in the rectangle's own space: one matrix
// inverse per query, exact for any rotation and scale.
bool LocalHit(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera, Vector3& localPoint) {
    const ScreenRay ray = ScreenProjection::RayThrough(camera, screenPoint);
    const Matrix4x4 toLocal = rect.worldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    if (std::fabs(direction.z) < 1e-9f) return false;
    const float distance = -origin.z / direction.z;
    // Without a camera the screen is the canvas plane itself: the point may lie on either side of it.
    if (camera && distance < 0.f) return false;
    localPoint = origin + direction * distance;
    return true;
}

} // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Vector3 local;
    if (!LocalHit(rect, screenPoint, camera, local)) return false;
    worldPoint = rect.TransformPoint(local);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 local;
    if (!LocalHit(rect, screenPoint, camera, local)) return false;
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
