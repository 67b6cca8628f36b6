#pragma once
// Process-wide platform settings the game sets and reads: target frame rate, screen size and orientation.
// The window backend writes the screen size; headless runs keep the portrait default.

namespace Engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class Application {
public:
    static int targetFrameRate() noexcept { return _targetFrameRate; }
    static void targetFrameRate(int fps) noexcept { _targetFrameRate = fps; }
    static bool isPlaying() noexcept { return _isPlaying; }
    static void isPlaying(bool playing) noexcept { _isPlaying = playing; }
    static void Reset() noexcept {
        _targetFrameRate = -1;
        _isPlaying = true;
    }

private:
    static inline int _targetFrameRate = -1;
    static inline bool _isPlaying = true;
};

class Screen {
public:
    static int width() noexcept { return _width; }
    static int height() noexcept { return _height; }
    static void SetSize(int width, int height) noexcept {
        _width = width;
        _height = height;
    }
    static ScreenOrientation orientation() noexcept { return _orientation; }
    static void orientation(ScreenOrientation value) noexcept { _orientation = value; }
    static void Reset() noexcept {
        _width = 1080;
        _height = 1920;
        _orientation = ScreenOrientation::Portrait;
    }

private:
    static inline int _width = 1080;
    static inline int _height = 1920;
    static inline ScreenOrientation _orientation = ScreenOrientation::Portrait;
};

} // namespace Engine
