#pragma once
// WindowRenderTest: a fresh runtime drawn into a real window (under the virtual display), with its events fed to
// the input facade as the game host feeds them; screenshots read back as pictures, and clicks and typing pushed
// as the platform's own events.

#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/WindowInputBackend.hpp"
#include "engine/render/GlSceneRenderer.hpp"
#include "engine/render/Window.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace Engine::Testing {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    const unsigned char* At(int x, int yFromTop) const {
        return &pixels[(static_cast<std::size_t>(yFromTop) * width + x) * 4];
    }
    // Pixels in [x0, x1) x [y0, y1) (from the top) whose colour is within tolerance of (r, g, b).
    int Count(int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance = 60) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = At(x, y);
                count += std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) <= tolerance ? 1 : 0;
            }
        return count;
    }
    // Pixels in the region that differ clearly between two pictures.
    int Changed(const Picture& other, int x0, int y0, int x1, int y1) const {
        int changed = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char *a = At(x, y), *b = other.At(x, y);
                changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40 ? 1 : 0;
            }
        return changed;
    }
};

class WindowRenderTest : public HeadlessRuntimeTest {
protected:
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display (scripts/test runs this under Xvfb)";
        std::string error;
        window = Window::Open({}, error);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 core context here: " << error;
        // The display's own pointer lies over the window and reports itself once the window appears, which a
        // loaded machine delivers late: between a pushed press and release it would move the touch off the
        // point clicked. The pointer moves only by the tests' own events.
        SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
        Screen::SetSize(window->width(), window->height());
        Input::SetBackend(std::make_unique<WindowInputBackend>(*window));
        renderer = &runtime().AddSystem<GlSceneRenderer>(*window);
    }
    void TearDown() override {
        if (renderer) runtime().RemoveSystem<GlSceneRenderer>();
        Input::SetBackend(nullptr);
        window.reset();
        HeadlessRuntimeTest::TearDown();
    }
    Picture Shoot() {
        renderer->Render();
        const auto file = shots.path() / ("shot" + std::to_string(++_shots) + ".png");
        EXPECT_TRUE(window->SaveScreenshot(file));
        Picture picture;
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4);
        if (data) picture.pixels.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
        stbi_image_free(data);
        return picture;
    }
    // A press and a release of the left button at a point of the window (pixels from its top-left), a frame
    // apart, as a hand would do it.
    void Click(int x, int yFromTop) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = yFromTop;
            SDL_PushEvent(&event);
            Step();
        }
    }
    // Committed text, as the platform's text entry reports it.
    void Type(std::string_view text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, std::string(text).c_str(), sizeof event.text.text - 1);
        SDL_PushEvent(&event);
        Step();
    }
    // What an input method is composing, not committed yet.
    void Compose(std::string_view text) {
        SDL_Event event{};
        event.type = SDL_TEXTEDITING;
        std::strncpy(event.edit.text, std::string(text).c_str(), sizeof event.edit.text - 1);
        event.edit.start = static_cast<Sint32>(text.size());
        SDL_PushEvent(&event);
        Step();
    }

    ScopedTempFolder shots{"window-shots"};
    std::unique_ptr<Window> window;
    GlSceneRenderer* renderer = nullptr;

private:
    int _shots = 0;
};

} // namespace Engine::Testing
