/*
 * Collects one duration per frame step and derives its figures from that list on request. Both
 * Step forms time a call into the runtime and pass the result to Add; Percentile, Max and
 * CountOver read the samples, and Line formats three figures.
 */
#include "app/FrameTimeReport.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Vantor::Host {

namespace {

template <class F>
double Milliseconds(F&& body) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    body();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

// Steps one frame at a time, so that each gets its own sample instead of a share of a total.
void FrameTimeReport::Step(Engine::Runtime& runtime, int frames) {
    for (int i = 0; i < frames; ++i)
        Add(Milliseconds([&runtime] { runtime.Step(); }));
}

void FrameTimeReport::Step(Engine::Runtime& runtime, float deltaSeconds) {
    Add(Milliseconds([&runtime, deltaSeconds] { runtime.Step(deltaSeconds); }));
}

void FrameTimeReport::Add(double milliseconds) {
    _milliseconds.push_back(milliseconds);
}

void FrameTimeReport::Append(const FrameTimeReport& other) {
    _milliseconds.insert(_milliseconds.end(), other._milliseconds.begin(), other._milliseconds.end());
}

double FrameTimeReport::Percentile(double fraction) const {
    if (_milliseconds.empty()) return 0.0;
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // Five samples at 0.5 give a rank of ceil(2.5) = 3, index 2 and so the middle one. Fraction 0
    // gives rank 0, which the next line raises to 1, the shortest step.
    const auto rank = static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(_milliseconds.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, _milliseconds.size()) - 1;
    // Works on a copy, since nth_element reorders and the samples are to stay in the order they
    // were added.
    std::vector<double> sorted = _milliseconds;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

double FrameTimeReport::Max() const noexcept {
    return _milliseconds.empty() ? 0.0 : *std::max_element(_milliseconds.begin(), _milliseconds.end());
}

std::size_t FrameTimeReport::CountOver(double milliseconds) const noexcept {
    return static_cast<std::size_t>(std::count_if(_milliseconds.begin(), _milliseconds.end(),
                                                  [milliseconds](double m) { return m > milliseconds; }));
}

std::string FrameTimeReport::Line() const {
    char line[96];
    std::snprintf(line, sizeof line, "frame ms: p50 %.2f p99 %.2f max %.2f", Percentile(0.5), Percentile(0.99), Max());
    return line;
}

} // namespace Vantor::Host
