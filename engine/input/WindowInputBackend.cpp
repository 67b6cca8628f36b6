/*
 * Drains the window's events on each Poll and passes them to Input as mouse, key, text or
 * composition data. The caret and text-entry state go from Input to the window first; the window's
 * size goes to Screen afterwards.
 */
#include "engine/input/WindowInputBackend.hpp"

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Window.hpp"

#include <SDL2/SDL_keycode.h>

namespace Engine {
namespace {

KeyCode ToKeyCode(int key) {
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    // Both Enter keys become Return, so the keypad one also types a newline through TypedBy.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_a:
        return KeyCode::A;
    case SDLK_d:
        return KeyCode::D;
    case SDLK_s:
        return KeyCode::S;
    case SDLK_w:
        return KeyCode::W;
    default:
        return KeyCode::None;
    }
}

// What a key adds to the typed text: held keys repeat, as they do in any text field.
const char* TypedBy(KeyCode key) noexcept {
    if (key == KeyCode::Backspace) return "\b";
    if (key == KeyCode::Return) return "\n";
    return nullptr;
}

} // namespace

void WindowInputBackend::Poll() {
    const Vector2 caret = Input::compositionCursorPos();
    _window.SetTextInput(Input::textInputActive(), caret.x, caret.y);
    const bool open = _window.PollEvents([](const WindowEvent& event) {
        const Vector2 at(event.x, event.y);
        switch (event.kind) {
        case WindowEvent::Kind::PointerDown:
            // The position goes first, so that the button change finds the pointer where the event
            // happened instead of at its previous place.
            Input::FeedMousePosition(at);
            Input::FeedMouseButton(0, true);
            break;
        case WindowEvent::Kind::PointerUp:
            Input::FeedMousePosition(at);
            Input::FeedMouseButton(0, false);
            break;
        case WindowEvent::Kind::PointerMove:
            Input::FeedMousePosition(at);
            break;
        case WindowEvent::Kind::KeyDown:
        case WindowEvent::Kind::KeyUp: {
            const KeyCode key = ToKeyCode(event.key);
            if (key == KeyCode::None) break;
            const bool down = event.kind == WindowEvent::Kind::KeyDown;
            // Repeats are kept out of the key state but still type: holding Backspace through
            // three repeats feeds one key press and four "\b".
            if (!event.repeat) Input::FeedKey(key, down);
            if (const char* typed = TypedBy(key); typed && down) Input::FeedText(typed);
            break;
        }
        case WindowEvent::Kind::TextInput:
            Input::FeedText(event.text);
            // The text is now committed, so the composition is emptied; otherwise the draft would
            // stay in Input next to it.
            Input::FeedComposition({});
            break;
        case WindowEvent::Kind::TextEditing:
            Input::FeedComposition(event.text);
            break;
        // Both are picked up after the loop, from the window's size and from what PollEvents
        // returns.
        case WindowEvent::Kind::Resized:
        case WindowEvent::Kind::Quit:
            break;
        }
    });
    Screen::SetSize(_window.width(), _window.height());
    // Set once and not cleared here, so quitRequested stays true on later polls.
    if (!open) _quit = true;
}

} // namespace Engine
