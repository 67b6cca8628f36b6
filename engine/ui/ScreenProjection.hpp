#pragma once
// ScreenProjection: the screen <-> world conversions the UI needs, through a camera or, without one, for a canvas
// drawn over the screen (world units are pixels there, the canvas plane is z = 0 facing -z).

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace Engine {

class Camera;
class RectTransform;

struct ScreenRay {
    Vector3 origin;
    Vector3 direction;
};

class ScreenProjection {
public:
    static ScreenRay RayThrough(const Camera* camera, const Vector2& screenPoint);
    // Pixels; z is the distance in front of the camera (0 without one).
    static Vector3 WorldToScreen(const Camera* camera, const Vector3& world);
    // Puts a canvas that a camera renders at planeDistance in front of it, facing it and filling its view height
    // (the canvas's size must already be set).
    static void PlaceCanvas(RectTransform& root, const Camera& camera, float planeDistance);
};

} // namespace Engine
