/*
 * Wraps an SDL window with an OpenGL 3.3 core context. Open builds it step by step, PollEvents
 * turns SDL events into WindowEvents, and Present shows the finished frame. Positions passed in
 * and out are drawable pixels counted from the bottom, while SDL uses window units from the top,
 * so _width and _height must follow each resize for the conversions to hold.
 */
#include "engine/render/Window.hpp"

#include "engine/assets/AtomicFileWriter.hpp"
#include "engine/core/Log.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Engine {

// A variable that is set but empty counts as no display.
bool Window::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
    // On failure no Window exists yet, so the destructor does not quit a subsystem that never
    // started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("video could not start: ") + SDL_GetError();
        return nullptr;
    }
    // These attributes must be set before the window is created, since its pixel format and the
    // context are chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // From here on the object owns what is created, so an early return lets the destructor release
    // the finished parts and quit the subsystems.
    std::unique_ptr<Window> window(new Window());
    window->_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_window) {
        error = std::string("the window could not be created: ") + SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // Applies to the current context, which creating the context has just made this one.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Text entry starts on with the video system; it stays off until a field takes the focus.
    SDL_StopTextInput();
    window->UpdateSize();
    return window;
}

Window::~Window() {
    // Released in reverse order of creation; the checks cover a window whose opening stopped
    // halfway.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::UpdateSize() {
    // The size in pixels, which on a high-density display can exceed the window's size in units.
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
}

// Drains the whole queue and returns false once closing was requested. Events after that request,
// and the request itself, still reach onEvent.
bool Window::PollEvents(const std::function<void(const WindowEvent&)>& onEvent) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        WindowEvent out;
        int windowWidth = 1, windowHeight = 1;
        // Asked again for each event, because a resize earlier in the queue may have changed the
        // scale.
        SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
        // Mouse coordinates come in window units from the top; the game wants drawable pixels from the bottom.
        auto toPixels = [&](int x, int y) {
            // For an 800 x 600 window with 1600 x 1200 pixels, the mouse at (100, 150) becomes
            // (200, 900).
            out.x = static_cast<float>(x) * _width / static_cast<float>(windowWidth);
            out.y = static_cast<float>(windowHeight - y) * _height / static_cast<float>(windowHeight);
        };
        switch (event.type) {
        case SDL_QUIT:
            out.kind = WindowEvent::Kind::Quit;
            open = false;
            break;
        case SDL_WINDOWEVENT:
            // Inside this switch, continue moves on to the next event, so ignored ones never reach
            // onEvent.
            if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) continue;
            UpdateSize();
            out.kind = WindowEvent::Kind::Resized;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) continue;
            _pointerDown = true;
            out.kind = WindowEvent::Kind::PointerDown;
            toPixels(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) continue;
            _pointerDown = false;
            out.kind = WindowEvent::Kind::PointerUp;
            toPixels(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            out.kind = WindowEvent::Kind::PointerMove;
            toPixels(event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.kind = event.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
            out.key = event.key.keysym.sym;
            out.repeat = event.key.repeat != 0;
            if (event.key.keysym.sym == SDLK_ESCAPE && !_textInput && !out.repeat) open = false;
            break;
        // Text input is committed text; text editing is a composition the input method may still
        // change.
        case SDL_TEXTINPUT:
            out.kind = WindowEvent::Kind::TextInput;
            out.text = event.text.text;
            break;
        case SDL_TEXTEDITING:
            out.kind = WindowEvent::Kind::TextEditing;
            out.text = event.edit.text;
            break;
        default:
            continue;
        }
        onEvent(out);
    }
    return open;
}

void Window::Present() {
    // The back buffer's contents are undefined after the swap, so a screenshot has to be taken
    // before it.
    SDL_GL_SwapWindow(_window);
}

// Takes the caret in drawable pixels from the bottom and can be called every frame while a field
// has the focus. Starting and stopping happen only when the state changes.
void Window::SetTextInput(bool active, float cursorX, float cursorY) {
    if (active) {
        int windowWidth = 1, windowHeight = 1;
        SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
        // Reverses the mouse conversion: at 800 x 600 units and 1600 x 1200 pixels, a caret at
        // (200, 900) gives (100, 150). A zero width falls back to 1 to avoid dividing by zero.
        const float toWindow = _width > 0 ? static_cast<float>(windowWidth) / static_cast<float>(_width) : 1.f;
        const int x = static_cast<int>(cursorX * toWindow), y = windowHeight - static_cast<int>(cursorY * toWindow);
        // The input method is told only when the caret moved; it need not hear of it every frame.
        if (!_textInput || x != _textCursorX || y != _textCursorY) {
            SDL_Rect near{x, y, 1, 1};
            SDL_SetTextInputRect(&near);
            _textCursorX = x;
            _textCursorY = y;
        }
    }
    if (active == _textInput) return;
    _textInput = active;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool Window::SaveScreenshot(const std::filesystem::path& file) const {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(_width) * _height * 4);
    // Rows are packed without padding, matching the stride given to the encoder.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the frame just drawn but not yet shown, so call this after drawing and before Present,
    // with this context current.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL reads rows from the bottom; PNG stores them from the top.
    stbi_flip_vertically_on_write(1);
    const int stride = _width * 4;
    // Encoded in memory first, so that a failed write is seen and never leaves a truncated image behind.
    std::vector<std::uint8_t> png;
    // The encoder hands its output to this callback, which appends it to the vector passed as
    // context; the lambda captures nothing, so it converts to the plain function pointer needed.
    const auto append = [](void* context, void* data, int size) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
        bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    // The encoder returns no reason of its own, so its message is set beforehand. The writer runs
    // only if encoding succeeded.
    std::string error = "the image could not be encoded";
    if (!stbi_write_png_to_func(append, &png, _width, _height, 4, pixels.data(), stride) ||
        !AtomicFileWriter::Write(file, png, error)) {
        Log::Error("The screenshot could not be written to '" + file.string() + "': " + error + ".");
        return false;
    }
    return true;
}

} // namespace Engine
