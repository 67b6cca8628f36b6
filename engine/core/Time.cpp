/*
 * Advances the frame clocks; the fixed clock moves only when a step ends, so code inside a step
 * sees its start time.
 */
#include "engine/core/Time.hpp"

namespace Engine {

void Time::Reset() noexcept {
    _deltaTime = _unscaledDeltaTime = _time = _unscaledTime = _fixedTime = 0.f;
    _fixedDeltaTime = 0.02f;
    _timeScale = 1.f;
    _frameCount = 0;
    _inFixedStep = false;
}

void Time::BeginFrame(float unscaledDelta) noexcept {
    _unscaledDeltaTime = unscaledDelta;
    // At scale 0.5, a delta of 0.02 becomes 0.01.
    _deltaTime = unscaledDelta * _timeScale;
    _unscaledTime += unscaledDelta;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::BeginFixedStep() noexcept {
    _inFixedStep = true;
}

void Time::EndFixedStep() noexcept {
    _fixedTime += _fixedDeltaTime;
    _inFixedStep = false;
}

} // namespace Engine
