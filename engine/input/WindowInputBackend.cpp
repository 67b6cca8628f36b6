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
    case SDLK_RETURN:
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

} // namespace

void WindowInputBackend::Poll() {
    const bool open = _window.PollEvents([](const WindowEvent& event) {
        const Vector2 at(event.x, event.y);
        switch (event.kind) {
        case WindowEvent::Kind::PointerDown:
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
        case WindowEvent::Kind::KeyUp:
            if (const KeyCode key = ToKeyCode(event.key); key != KeyCode::None)
                Input::FeedKey(key, event.kind == WindowEvent::Kind::KeyDown);
            break;
        case WindowEvent::Kind::Resized:
        case WindowEvent::Kind::Quit:
            break;
        }
    });
    Screen::SetSize(_window.width(), _window.height());
    if (!open) _quit = true;
}

} // namespace Engine
