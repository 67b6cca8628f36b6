#pragma once
// Camera: a perspective or orthographic view from its transform along +z, with the conversions between screen
// pixels, viewport fractions and the world; `main()` is the first enabled camera tagged "MainCamera".

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Matrix4x4.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/Ray.hpp"

namespace Engine {

// What a camera clears before it draws: colour and depth, depth only (drawn over the cameras before it), or nothing.
enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.f;     // vertical, degrees
    float orthographicSize = 5.f; // half the view height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 0.f);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = -1; // layers drawn, one bit per layer
    ENGINE_FIELDS(Component, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane, depth,
                  backgroundColor, clearFlags, cullingMask)

    // The matrices a renderer draws with: world to view space (looking down -z) and view to clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    static Camera* main();

    // Width over height of the screen the camera draws to.
    float aspect() const noexcept;
    float pixelWidth() const noexcept;
    float pixelHeight() const noexcept;

    // Screen points are pixels from the bottom left; z is the distance in front of the camera along its forward.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // A ray from the near plane through the given pixel.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    // Camera space (x right, y up, z forward) from the normalised device point and a distance.
    Vector3 ViewToCamera(float ndcX, float ndcY, float distance) const noexcept;
    Vector3 CameraToWorld(const Vector3& local) const;
};

} // namespace Engine
