/*
 * Converts points between world space, viewport coordinates (0 to 1 across the image) and pixels,
 * and builds rays and matrices from the same settings. The screen methods only rescale by the
 * pixel size and defer to the viewport ones, which pass through coordinates from -1 to 1 and
 * camera space. In converted points, z is the distance along the camera's forward axis.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Camera);

// Scans the live components on each call and returns the first match, or null when there is no
// runtime or no such camera.
Camera* Camera::main() {
    if (!Runtime::HasCurrent()) return nullptr;
    for (Component* component : Runtime::Current().LiveComponents())
        if (auto* camera = dynamic_cast<Camera*>(component))
            if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

float Camera::pixelWidth() const noexcept {
    return static_cast<float>(Screen::width());
}
float Camera::pixelHeight() const noexcept {
    return static_cast<float>(Screen::height());
}

float Camera::aspect() const noexcept {
    const float height = pixelHeight();
    // A zero height yields a square aspect instead of a division by zero.
    return height > 0.f ? pixelWidth() / height : 1.f;
}

// orthographicSize is half the view's height, so distance leaves x and y alone there. In
// perspective the half height grows with distance: a 90 degree field of view at distance 10 gives
// 10, so ndcY 0.5 lands at y = 5.
Vector3 Camera::ViewToCamera(float ndcX, float ndcY, float distance) const noexcept {
    if (orthographic) return Vector3(ndcX * orthographicSize * aspect(), ndcY * orthographicSize, distance);
    const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * distance;
    return Vector3(ndcX * halfHeight * aspect(), ndcY * halfHeight, distance);
}

Vector3 Camera::CameraToWorld(const Vector3& local) const {
    // The view ignores the transform's scale, as a view matrix does.
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // Undoes CameraToWorld in reverse order: first the position is subtracted, then the rotation
    // is inverted.
    const Vector3 local = Quaternion::Inverse(transform().rotation()) * (world - transform().position());
    float ndcX, ndcY;
    if (orthographic) {
        ndcX = local.x / (orthographicSize * aspect());
        ndcY = local.y / orthographicSize;
    } else {
        const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * local.z;
        // A point in the camera's own plane has no finite projection, so the image centre stands
        // in for it.
        if (halfHeight == 0.f) return Vector3(0.5f, 0.5f, local.z);
        ndcX = local.x / (halfHeight * aspect());
        ndcY = local.y / halfHeight;
    }
    return Vector3((ndcX + 1.f) * 0.5f, (ndcY + 1.f) * 0.5f, local.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return Vector3(viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // Maps 0..1 to -1..1, so 0.5 becomes 0, on the view axis.
    return CameraToWorld(ViewToCamera(viewport.x * 2.f - 1.f, viewport.y * 2.f - 1.f, viewport.z));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(Vector3(screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    // Orthographic rays all run parallel to forward; perspective rays fan out from the camera's
    // position through the near-plane point. Both start on the near plane.
    if (orthographic) return Ray(onNear, transform().forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // The z passed here is irrelevant, because ViewportPointToRay substitutes nearClipPlane.
    return ViewportPointToRay(Vector3(screen.x / pixelWidth(), screen.y / pixelHeight(), 0.f));
}

} // namespace Engine

namespace Engine {

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The camera looks along its +z; view space looks down -z, so the view mirrors z.
    const Matrix4x4 pose = Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one);
    // The right-hand factor applies first: a point 5 units ahead is at z = 5 after the inverse
    // pose and at -5 after the mirror.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * pose.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // Size 5 at aspect 2 spans -10 to 10 across and -5 to 5 vertically, matching ViewToCamera.
        const float halfWidth = orthographicSize * aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                                farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

} // namespace Engine
