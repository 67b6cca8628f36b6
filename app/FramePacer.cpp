#include "app/FramePacer.hpp"

namespace Vantor::Host {

FramePacer::Clock::time_point FramePacer::Next(int targetFrameRate, Clock::time_point now) noexcept {
    if (targetFrameRate <= 0) {
        _started = false;
        return now;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    // Deadlines step by whole periods, so that sleeping a little long now is made up by the next frame; a loop that
    // fell more than a frame behind (a stall) starts afresh instead of racing to catch up.
    if (!_started || now - _next > period) {
        _started = true;
        _next = now;
    }
    _next += period;
    return _next;
}

} // namespace Vantor::Host
