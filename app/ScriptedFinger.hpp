#pragma once
// ScriptedFinger: one finger on the screen driven by code, frame by frame, through the same input feed the window
// uses: taps on widgets and horizontal drags, each stepping the runtime as long as a person's touch would last.

#include "app/FrameTimeReport.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Vector2.hpp"

namespace Vantor::Host {

class ScriptedFinger {
public:
    // Frames stepped are timed into `frameTimes` when one is given.
    explicit ScriptedFinger(Engine::Runtime& runtime, int fingerId = 0, FrameTimeReport* frameTimes = nullptr) noexcept
        : _runtime(runtime), _fingerId(fingerId), _frameTimes(frameTimes) {}

    // Where a widget's rectangle centre shows on the screen, through its canvas's camera when it has one.
    static Engine::Vector2 ScreenPointOf(const Engine::Component& widget);

    // Down and up on the point, one frame apart, then one frame for the click to land.
    void Tap(const Engine::Vector2& screenPoint);
    void Tap(const Engine::Component& widget) { Tap(ScreenPointOf(widget)); }
    // Down on the widget, held for that many frames, then up.
    void Hold(const Engine::Component& widget, int frames);
    // Down at `from`, one move per frame in `moves` equal steps to `to`, then up.
    void Drag(const Engine::Vector2& from, const Engine::Vector2& to, int moves);

    // Frames this finger has stepped the runtime.
    int framesStepped() const noexcept { return _framesStepped; }

private:
    void Step(int frames = 1);

    Engine::Runtime& _runtime;
    int _fingerId;
    FrameTimeReport* _frameTimes;
    int _framesStepped = 0;
};

} // namespace Vantor::Host
