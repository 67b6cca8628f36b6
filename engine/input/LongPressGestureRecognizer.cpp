/*
 * Recognises a press in which enough fingers stay nearly still for a minimum time. It collects
 * newly landed fingers while in Possible, times the hold, then reports Began, Executing on
 * movement and Ended on the first lift. Lifting or straying too early, or losing a finger at any
 * point, goes through Fail.
 */
#include "engine/input/LongPressGestureRecognizer.hpp"

#include "engine/core/Time.hpp"

#include <algorithm>

namespace Engine {

void LongPressGestureRecognizer::Reset() {
    GestureRecognizer::Reset();
    _tracked.clear();
    _ignored.clear();
    _heldSeconds = 0.f;
}

void LongPressGestureRecognizer::Fail() {
    // Fingers of a failed press stay barred until they lift, so resting them on the screen cannot
    // start another press.
    _ignored.insert(_tracked.begin(), _tracked.end());
    _tracked.clear();
    SetTouchCount(0);
    SetState(GestureRecognizerState::Failed);
    // Calls the base version on purpose: the override would also clear _ignored. Listeners see
    // Failed, then the state returns silently to Possible.
    GestureRecognizer::Reset();
}

// Averages the tracked positions; false means a tracked finger is missing. _tracked must not be
// empty, because its size is the divisor. The flags are only ever raised, so callers start them at
// false.
bool LongPressGestureRecognizer::TrackedFocus(std::span<const Touch> touches, Vector2& focus, bool& anyLifted,
                                              bool& anyCanceled) const {
    Vector2 sum;
    for (int fingerId : _tracked) {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
        if (it == touches.end()) return false;
        sum += it->position;
        anyLifted = anyLifted || it->phase == TouchPhase::Ended;
        anyCanceled = anyCanceled || it->phase == TouchPhase::Canceled;
    }
    focus = sum / static_cast<float>(_tracked.size());
    return true;
}

void LongPressGestureRecognizer::ProcessTouches(std::span<const Touch> touches) {
    std::erase_if(_ignored, [&](int fingerId) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == fingerId && t.isActive(); });
    });
    const int required = std::max(1, requiredTouchCount);
    const auto state = this->state();
    const bool inProgress = state == GestureRecognizerState::Began || state == GestureRecognizerState::Executing;

    if (!inProgress && static_cast<int>(_tracked.size()) < required) {
        for (const Touch& touch : touches) {
            // Only fingers landing this frame count, so those left over from an ended press cannot
            // join a new one.
            if (touch.phase != TouchPhase::Began || _ignored.contains(touch.fingerId)) continue;
            if (static_cast<int>(_tracked.size()) == required) break;
            _tracked.push_back(touch.fingerId);
        }
        if (static_cast<int>(_tracked.size()) < required) {
            // Not enough fingers yet: the ones waiting must still be there.
            Vector2 focus;
            bool lifted = false, canceled = false;
            if (!_tracked.empty() && (!TrackedFocus(touches, focus, lifted, canceled) || lifted || canceled)) Fail();
            return;
        }
        Vector2 start;
        bool lifted = false, canceled = false;
        TrackedFocus(touches, start, lifted, canceled);
        SetStartFocus(start);
        SetTouchCount(required);
        _heldSeconds = 0.f;
    } else if (!inProgress) {
        // Time counts from the frame after the last finger landed, and keeps running when the
        // game's time scale changes.
        _heldSeconds += Time::unscaledDeltaTime();
    }

    Vector2 focus;
    bool lifted = false, canceled = false;
    if (!TrackedFocus(touches, focus, lifted, canceled) || canceled) {
        Fail();
        return;
    }
    if (inProgress) {
        // Compared before SetFocus overwrites the previous focus.
        const bool moved = focus != this->focus();
        SetFocus(focus);
        if (lifted) {
            _tracked.clear();
            SetTouchCount(0);
            SetState(GestureRecognizerState::Ended);
            GestureRecognizer::Reset();
        } else if (moved) {
            SetState(GestureRecognizerState::Executing);
        }
        return;
    }
    // The distance limit applies only before Began; afterwards the fingers may move freely.
    if (lifted || Vector2::Distance(focus, startFocus()) > thresholdPixels) {
        Fail();
        return;
    }
    if (_heldSeconds >= minimumDurationSeconds) {
        SetFocus(focus);
        SetState(GestureRecognizerState::Began);
    }
}

} // namespace Engine
