#pragma once
// Frame time as the frame loop publishes it: scaled and unscaled delta and totals, the fixed physics step, the time
// scale and the frame count. Written only by the frame loop; read anywhere on the main thread.

namespace Engine {

class Time {
public:
    static float deltaTime() noexcept { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float unscaledDeltaTime() noexcept { return _unscaledDeltaTime; }
    static float time() noexcept { return _inFixedStep ? _fixedTime : _time; }
    static float unscaledTime() noexcept { return _unscaledTime; }
    static float fixedDeltaTime() noexcept { return _fixedDeltaTime; }
    static float fixedTime() noexcept { return _fixedTime; }
    static float timeScale() noexcept { return _timeScale; }
    static void timeScale(float scale) noexcept { _timeScale = scale < 0.f ? 0.f : scale; }
    static int frameCount() noexcept { return _frameCount; }
    static bool inFixedTimeStep() noexcept { return _inFixedStep; }

private:
    friend class Runtime;
    static void Reset() noexcept;
    static void BeginFrame(float unscaledDelta) noexcept;
    static void BeginFixedStep() noexcept;
    static void EndFixedStep() noexcept;

    static inline float _deltaTime = 0.f;
    static inline float _unscaledDeltaTime = 0.f;
    static inline float _time = 0.f;
    static inline float _unscaledTime = 0.f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _fixedTime = 0.f;
    static inline float _timeScale = 1.f;
    static inline int _frameCount = 0;
    static inline bool _inFixedStep = false;
};

} // namespace Engine
