#pragma once
// GestureRecognizer: the base of touch gesture recognisers: a state machine fed with the touches the UI did not
// take, once per frame, that reports each state change through StateUpdated with its focus points in pixels.

#include "engine/core/Delegate.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/input/Touch.hpp"

#include <span>

namespace Engine {

enum class GestureRecognizerState { Possible = 0, Began = 1, Executing = 2, Ended = 3, EndPending = 4, Failed = 5 };

class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;

    GestureRecognizerState state() const noexcept { return _state; }
    // Centre of the tracked touches when the gesture started, and now.
    Vector2 startFocus() const noexcept { return _startFocus; }
    Vector2 focus() const noexcept { return _focus; }
    int touchCount() const noexcept { return _touchCount; }

    // Raised on every state update, with this recogniser.
    Delegate<void(GestureRecognizer&)> StateUpdated;

    // One frame's touches; the gesture manager calls it every frame, also without touches.
    virtual void ProcessTouches(std::span<const Touch> touches) = 0;
    // Back to Possible, forgetting tracked touches, without an update.
    virtual void Reset();

protected:
    void SetState(GestureRecognizerState state);
    void SetFocus(const Vector2& focus) noexcept { _focus = focus; }
    void SetStartFocus(const Vector2& focus) noexcept { _startFocus = _focus = focus; }
    void SetTouchCount(int count) noexcept { _touchCount = count; }

private:
    GestureRecognizerState _state = GestureRecognizerState::Possible;
    Vector2 _startFocus;
    Vector2 _focus;
    int _touchCount = 0;
};

} // namespace Engine
