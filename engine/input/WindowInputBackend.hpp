#pragma once
// WindowInputBackend: feeds the window's events to the input facade once a frame: the left mouse button and its
// position (which the facade turns into the one touch), the keys it knows, typed text and the input method's
// composition; turns the window's text entry on while the facade asks for it. Remembers when the window closed.

#include "engine/input/IInputBackend.hpp"

namespace Engine {

class Window;

class WindowInputBackend final : public IInputBackend {
public:
    explicit WindowInputBackend(Window& window) : _window(window) {}
    void Poll() override;
    bool quitRequested() const noexcept { return _quit; }

private:
    Window& _window;
    bool _quit = false;
};

} // namespace Engine
