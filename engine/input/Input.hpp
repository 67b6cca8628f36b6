#pragma once
// Input: the static facade over this frame's touches, mouse, keys and axes. A backend (the window) or a touch script
// feeds raw events; once per frame, in the input phase, they become the state below. The mouse acts as one touch
// when no touches come, and the first touch drives the mouse, so either source reaches code that reads the other.

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/input/IInputBackend.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/Touch.hpp"
#include "engine/input/TouchScript.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class Input {
public:
    static int touchCount() noexcept;
    // Throws std::out_of_range outside [0, touchCount).
    static Touch GetTouch(int index);
    static std::span<const Touch> touches() noexcept;

    // Pixels, origin bottom-left; z is 0.
    static Vector3 mousePosition() noexcept;
    // Buttons 0 (primary), 1 (secondary), 2 (middle); any other button is never pressed.
    static bool GetMouseButton(int button) noexcept;
    static bool GetMouseButtonDown(int button) noexcept;
    static bool GetMouseButtonUp(int button) noexcept;

    static bool GetKey(KeyCode key) noexcept;
    static bool GetKeyDown(KeyCode key) noexcept;
    static bool GetKeyUp(KeyCode key) noexcept;

    // "Horizontal" and "Vertical" from the arrow and WASD keys in [-1, 1]; "Mouse X" and "Mouse Y" from the
    // pointer's motion this frame (0.1 per pixel). Throws std::invalid_argument for any other name.
    static float GetAxis(std::string_view axisName);

    // The text typed this frame, UTF-8, in order; a backspace is '\b' and a return '\n'.
    static const std::string& inputString() noexcept;
    // The text the platform's input method is composing and has not committed yet (empty without one).
    static const std::string& compositionString() noexcept;
    // Whether a focused text field wants typed text: the backend turns the platform's text entry (and its input
    // method) on while it does, with the candidate window near compositionCursorPos (pixels, origin bottom-left).
    static bool textInputActive() noexcept;
    static void textInputActive(bool active) noexcept;
    static Vector2 compositionCursorPos() noexcept;
    static void compositionCursorPos(const Vector2& position) noexcept;

    // Raw events, applied at the next input update in the order given. A finger changes at most once per frame;
    // a second event for it waits for the next frame, so a down and an up fed together still show both phases.
    static void FeedPointer(int fingerId, PointerAction action, const Vector2& position);
    static void FeedMouseButton(int button, bool down);
    static void FeedMousePosition(const Vector2& position);
    static void FeedKey(KeyCode key, bool down);
    // Committed text and the input method's current composition.
    static void FeedText(std::string_view text);
    static void FeedComposition(std::string text);

    static void SetBackend(std::unique_ptr<IInputBackend> backend) noexcept;
    // Plays the script from the next input update on; replaces a script still playing.
    static void Play(TouchScript script);
    static bool isScriptPlaying() noexcept;

    // Touches the UI took: the gesture recognisers do not see them. A claim ends with its touch.
    static void ClaimTouch(int fingerId);
    static bool IsTouchClaimed(int fingerId) noexcept;

    // Turns this frame's fed events into the state above; the frame loop calls it once per frame.
    static void Update();
};

} // namespace Engine
