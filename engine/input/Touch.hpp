#pragma once
// Touch: one finger on the screen as the input facade reports it for the current frame, in pixels with the origin
// at the bottom-left corner; TouchPhase tells what happened to it since the previous frame.

#include "engine/core/Vector2.hpp"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // since the previous frame
    TouchPhase phase = TouchPhase::Began;

    constexpr bool isActive() const noexcept { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// What a backend or a script reports about one finger.
enum class PointerAction { Down = 0, Move = 1, Up = 2, Cancel = 3 };

} // namespace Engine
