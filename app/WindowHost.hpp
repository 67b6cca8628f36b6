#pragma once
// Runs the game in a desktop window: real frame time, the mouse as the touch, the scene drawn every frame, until
// the window is closed, Escape is pressed or the frame limit is reached.

#include "engine/core/Runtime.hpp"

#include <filesystem>
#include <string>

namespace Vantor::Host {

struct WindowRunOptions {
    int frames = -1;                  // stop after this many frames; -1 runs until the window closes
    std::filesystem::path screenshot; // written after the last frame (or when the window closes) when set
};

enum class WindowRun {
    NoWindow,         // none could be opened (the reason is in the error); the caller may run headless
    Finished,         // ran until closed or until the frame limit; the screenshot asked for was written
    ScreenshotFailed, // ran, but the screenshot asked for was not written (the reason is in the error)
};

WindowRun RunWindowed(Engine::Runtime& runtime, const WindowRunOptions& options, std::string& error);

} // namespace Vantor::Host
