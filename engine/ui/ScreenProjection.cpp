/*
 * Maps between screen pixels and world space, and fits a camera-rendered canvas to the view.
 * Without a camera both conversions just copy x and y.
 */
#include "engine/ui/ScreenProjection.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cmath>

namespace Engine {

ScreenRay ScreenProjection::RayThrough(const Camera* camera, const Vector2& screenPoint) {
    if (!camera) return {Vector3(screenPoint.x, screenPoint.y, 0.f), Vector3::forward};
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.f));
    return {ray.origin, ray.direction};
}

Vector3 ScreenProjection::WorldToScreen(const Camera* camera, const Vector3& world) {
    if (!camera) return {world.x, world.y, 0.f};
    return camera->WorldToScreenPoint(world);
}

void ScreenProjection::PlaceCanvas(RectTransform& root, const Camera& camera, float planeDistance) {
    const Transform& view = camera.transform();
    // A perspective view is taller further away: at a 60 degree field of view and distance 10 it
    // is about 11.55 units high, so a canvas 1080 high gets scale 0.0107.
    const float viewHeight = camera.orthographic
                                 ? 2.f * camera.orthographicSize
                                 : 2.f * planeDistance * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float canvasHeight = root.rect().height;
    // A canvas without height keeps scale 1 instead of dividing by zero.
    const float scale = canvasHeight > 0.f ? viewHeight / canvasHeight : 1.f;
    root.rotation(view.rotation());
    root.position(view.position() + view.forward() * planeDistance);
    root.localScale({scale, scale, scale});
}

} // namespace Engine
