#pragma once
// LongPressGestureRecognizer: begins once the required touches have been held for the minimum duration without
// moving past the threshold, then reports Executing whenever their focus moves and Ended when one lifts.

#include "engine/input/GestureRecognizer.hpp"

#include <set>
#include <vector>

namespace Engine {

class LongPressGestureRecognizer final : public GestureRecognizer {
public:
    float minimumDurationSeconds = 0.6f;
    // How far the focus may drift before the press begins; beyond it the gesture fails.
    float thresholdPixels = 35.f;
    int requiredTouchCount = 1;

    void ProcessTouches(std::span<const Touch> touches) override;
    void Reset() override;

private:
    void Fail();
    // Centre of the tracked touches; false when one of them is gone.
    bool TrackedFocus(std::span<const Touch> touches, Vector2& focus, bool& anyLifted, bool& anyCanceled) const;

    std::vector<int> _tracked;
    std::set<int> _ignored; // fingers of a failed attempt, until they lift
    float _heldSeconds = 0.f;
};

} // namespace Engine
