/*
 * Paints the window's back buffer directly with OpenGL, saves it as a screenshot and decodes the
 * file, to show that the window is portrait and that the picture is stored the right way up.
 */
#include "engine/render/Window.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

namespace Engine {
namespace {

TEST(WindowTest, ClearsAndScreenshotsThePortraitBackBuffer) {
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "no display (scripts/test runs this under Xvfb)";
    std::string error;
    auto window = Window::Open({}, error);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 core context here: " << error;
    EXPECT_GT(window->height(), window->width());

    glViewport(0, 0, window->width(), window->height());
    glClearColor(1.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear ignores the viewport but obeys the scissor box, so the second clear turns only the
    // ten lowest rows blue.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, window->width(), 10); // the bottom rows
    glClearColor(0.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    Testing::ScopedTempFolder folder("window");
    const auto file = folder.path() / "shot.png";
    ASSERT_TRUE(window->SaveScreenshot(file));
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, window->width());
    // The decoder returns the top row first, with four bytes per pixel as asked for above; row
    // height - 2 therefore falls within the blue strip.
    auto at = [&](int x, int yFromTop) { return pixels + (static_cast<std::size_t>(yFromTop) * width + x) * 4; };
    EXPECT_EQ(at(5, 5)[0], 255) << "top is red";
    EXPECT_EQ(at(5, height - 2)[2], 255) << "the bottom rows, drawn from below, land at the bottom of the file";
    EXPECT_EQ(at(5, height - 2)[0], 0);
    stbi_image_free(pixels);
}

} // namespace
} // namespace Engine
