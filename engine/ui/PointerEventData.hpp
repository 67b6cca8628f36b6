#pragma once
// PointerEventData: what a widget learns about the pointer that presses, drags or releases it.

#include "engine/core/Vector2.hpp"

namespace Engine {

class Camera;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;               // pixels, origin bottom-left
    Vector2 pressPosition;          // where the press began
    const Camera* camera = nullptr; // the camera of the widget's canvas, or nullptr for an overlay
};

} // namespace Engine
