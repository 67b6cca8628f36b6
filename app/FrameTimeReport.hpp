#pragma once
// FrameTimeReport: the wall-clock time of every frame step a host runs, summed up as the median, the 99th
// percentile and the longest step, so a hitch shows even when the average looks fine.

#include "engine/core/Runtime.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace Vantor::Host {

class FrameTimeReport {
public:
    // Steps the runtime that many headless frames, timing each one.
    void Step(Engine::Runtime& runtime, int frames = 1);
    // Steps the runtime one frame of that length, timing it.
    void Step(Engine::Runtime& runtime, float deltaSeconds);
    void Add(double milliseconds);
    void Append(const FrameTimeReport& other);

    std::size_t count() const noexcept { return _milliseconds.size(); }
    // Nearest-rank percentile (0 < fraction <= 1) in milliseconds; 0 before the first frame.
    double Percentile(double fraction) const;
    double Max() const noexcept;
    std::size_t CountOver(double milliseconds) const noexcept;
    // "frame ms: p50 X p99 Y max Z"
    std::string Line() const;

private:
    std::vector<double> _milliseconds;
};

} // namespace Vantor::Host
