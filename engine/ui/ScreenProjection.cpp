#include "engine/ui/ScreenProjection.hpp"

#include "engine/core/Errors.hpp"

namespace Engine {
namespace {

[[noreturn]] void NoCameraModule() {
    throw InvalidOperationError("Camera projections are not available in this build.");
}

} // namespace

ScreenRay ScreenProjection::RayThrough(const Camera* camera, const Vector2& screenPoint) {
    if (camera) NoCameraModule();
    return {Vector3(screenPoint.x, screenPoint.y, 0.f), Vector3::forward};
}

Vector3 ScreenProjection::WorldToScreen(const Camera* camera, const Vector3& world) {
    if (camera) NoCameraModule();
    return {world.x, world.y, 0.f};
}

void ScreenProjection::PlaceCanvas(RectTransform&, const Camera&, float) {
    NoCameraModule();
}

} // namespace Engine
