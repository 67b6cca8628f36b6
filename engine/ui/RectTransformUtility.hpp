#pragma once
// RectTransformUtility: screen <-> rectangle conversions for pointer handling and for placing UI over world
// objects. A null camera means a canvas drawn over the screen.

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace Engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // Where the ray through the screen point meets the rectangle's plane; false when it never does (parallel, or
    // behind the camera).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (x, y).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

} // namespace Engine
