/*
 * Opens a window, hooks its input and a GL renderer up to the given runtime, then steps and
 * presents paced frames until a quit request or the frame limit. The input backend and the
 * renderer are both built on the window, so both are taken down again before the window goes out
 * of scope.
 */
#include "app/WindowHost.hpp"
#include "app/FramePacer.hpp"

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/WindowInputBackend.hpp"
#include "engine/render/GlSceneRenderer.hpp"
#include "engine/render/Window.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Vantor::Host {

WindowRun RunWindowed(Engine::Runtime& runtime, const WindowRunOptions& options, std::string& error) {
    if (!Engine::Window::DisplayAvailable()) {
        error = "no display";
        return WindowRun::NoWindow;
    }
    auto window = Engine::Window::Open({}, error);
    if (!window) return WindowRun::NoWindow;
    Engine::Screen::SetSize(window->width(), window->height());
    auto backend = std::make_unique<Engine::WindowInputBackend>(*window);
    // Ownership moves to Input on the next line and leaves `backend` null, so the loop keeps this
    // reference to ask for quit requests. It must not be used after the backend is replaced at the
    // end.
    const Engine::WindowInputBackend& input = *backend;
    Engine::Input::SetBackend(std::move(backend));
    auto& renderer = runtime.AddSystem<Engine::GlSceneRenderer>(*window);

    bool screenshotSaved = options.screenshot.empty();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    FramePacer pacer;
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        // The first frame has almost no time behind it and is raised to 0.0001 s; a stall of 2 s
        // counts as 0.1 s.
        const auto now = Clock::now();
        // A long stall (a dragged window, a breakpoint) is not time the game lived through.
        const float delta = std::clamp(std::chrono::duration<float>(now - last).count(), 1e-4f, 0.1f);
        last = now;
        runtime.Step(delta);
        // With a limit of 3, frame 2 is the last; a negative limit never matches, which leaves the
        // quit request alone to end the run.
        const bool last = input.quitRequested() || frame + 1 == options.frames;
        if (!options.screenshot.empty() && last) {
            renderer.Render();
            screenshotSaved = window->SaveScreenshot(options.screenshot);
            if (!screenshotSaved) error = "the screenshot could not be written to " + options.screenshot.string();
        }
        if (input.quitRequested()) break;
        window->Present();
        std::this_thread::sleep_until(pacer.Next(Engine::Application::targetFrameRate(), Clock::now()));
    }
    // GL objects die while their context still lives.
    runtime.RemoveSystem<Engine::GlSceneRenderer>();
    Engine::Input::SetBackend(nullptr);
    return screenshotSaved ? WindowRun::Finished : WindowRun::ScreenshotFailed;
}

} // namespace Vantor::Host
