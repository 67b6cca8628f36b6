#pragma once
// Window: the desktop window the game is played in: an SDL2 window with an OpenGL 3.3 core context, its events as
// pointer (the mouse as one touch, origin bottom-left), key and text events (typed text and the input method's
// composition, while text entry is on), presentation with vsync and PNG screenshots.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

struct WindowEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, TextInput, TextEditing, Resized, Quit };
    Kind kind = Kind::Quit;
    float x = 0.f;       // pixels from the left
    float y = 0.f;       // pixels from the bottom
    int key = 0;         // the backend's key code for key events
    bool repeat = false; // a key held down, repeating
    std::string text;    // committed text (TextInput) or the composition so far (TextEditing), UTF-8
};

class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Vantor";
        bool vsync = true;
    };

    // True where a display can be opened (an X or Wayland display is named, or the video driver says so).
    static bool DisplayAvailable();
    // The window, or nullptr with the reason in error.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Delivers every pending event; answers false once the window was closed or Escape was pressed (while text entry
    // is off; with it on, Escape is a key for the field).
    bool PollEvents(const std::function<void(const WindowEvent&)>& onEvent);
    void Present();
    // Turns the platform's text entry on or off; while on, the input method places its candidates near cursor
    // (pixels, origin bottom-left).
    void SetTextInput(bool active, float cursorX, float cursorY);
    // Size of the drawable area in pixels.
    int width() const noexcept { return _width; }
    int height() const noexcept { return _height; }
    // Writes what the back buffer holds now (call before Present); false with a logged error on failure.
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    Window() = default;
    void UpdateSize();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _width = 0;
    int _height = 0;
    bool _pointerDown = false;
    bool _textInput = false;
    int _textCursorX = -1;
    int _textCursorY = -1;
};

} // namespace Engine
