#pragma once
// CameraCvt: where a world position appears on the screen or on a canvas, for interface elements that track objects
// of the scene.

#include "engine/core/Vector3.hpp"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Vantor {

class CameraCvt {
public:
    CameraCvt() = delete;

    // The screen point in pixels as (x, y, 0): the position on a canvas drawn over the screen.
    static Engine::Vector3 WorldToScreenSpaceOverlay(const Engine::Camera& worldCamera,
                                                     const Engine::Vector3& worldPosition);

    // That screen point in the local plane of canvasRect as seen through canvasCamera (null for a canvas drawn over
    // the screen), as (x, y, 0); a point whose view ray misses the plane maps to zero.
    static Engine::Vector3 WorldToScreenSpaceCamera(const Engine::Camera& worldCamera,
                                                    const Engine::Camera* canvasCamera,
                                                    const Engine::RectTransform& canvasRect,
                                                    const Engine::Vector3& worldPosition);
};

} // namespace Vantor
