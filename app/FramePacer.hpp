#pragma once
// FramePacer: when the next frame of a window run may begin, so that the loop keeps to the game's target frame rate
// without drifting. Where vsync already holds the loop at or below the target the deadlines have passed and nothing
// waits; no target (zero or less) never waits.

#include <chrono>

namespace Vantor::Host {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The start of the next frame for a frame that ended at now.
    Clock::time_point Next(int targetFrameRate, Clock::time_point now) noexcept;

private:
    Clock::time_point _next{};
    bool _started = false;
};

} // namespace Vantor::Host
