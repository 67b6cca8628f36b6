/*
 * Feeds pointer events to the engine's input as a single finger and steps the runtime between
 * them, so that the game sees each event in a frame of its own. A gesture is a Down, frames in
 * between and an Up at a screen point; ScreenPointOf finds that point for a widget, and all
 * stepping goes through Step, which keeps the frame count.
 */
#include "app/ScriptedFinger.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

#include <algorithm>

namespace Vantor::Host {

Engine::Vector2 ScriptedFinger::ScreenPointOf(const Engine::Component& widget) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&widget.transform());
    if (!rect) return Engine::RectTransformUtility::WorldToScreenPoint(nullptr, widget.transform().position());
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the rectangle
    // wherever its pivot is.
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const auto* canvas = widget.sceneObject().GetComponentInParent<Engine::Canvas>(true);
    return Engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, centre);
}

void ScriptedFinger::Tap(const Engine::Vector2& screenPoint) {
    Engine::Input::FeedPointer(_fingerId, Engine::PointerAction::Down, screenPoint);
    Step();
    Engine::Input::FeedPointer(_fingerId, Engine::PointerAction::Up, screenPoint);
    Step();
    Step();
}

void ScriptedFinger::Hold(const Engine::Component& widget, int frames) {
    const Engine::Vector2 point = ScreenPointOf(widget);
    Engine::Input::FeedPointer(_fingerId, Engine::PointerAction::Down, point);
    // At least one frame must pass, or Down and Up would fall into the same frame.
    Step(std::max(frames, 1));
    Engine::Input::FeedPointer(_fingerId, Engine::PointerAction::Up, point);
    Step();
}

void ScriptedFinger::Drag(const Engine::Vector2& from, const Engine::Vector2& to, int moves) {
    moves = std::max(moves, 1);
    Engine::Input::FeedPointer(_fingerId, Engine::PointerAction::Down, from);
    Step();
    for (int i = 1; i <= moves; ++i) {
        // Runs from 1 / moves to 1: with 6 moves the first goes a sixth of the way and the last
        // lands on the end point.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        Engine::Input::FeedPointer(_fingerId, Engine::PointerAction::Move, from + (to - from) * t);
        Step();
    }
    Engine::Input::FeedPointer(_fingerId, Engine::PointerAction::Up, to);
    Step();
}

void ScriptedFinger::Step(int frames) {
    if (_frameTimes)
        _frameTimes->Step(_runtime, frames);
    else
        _runtime.StepFrames(frames);
    _framesStepped += frames;
}

} // namespace Vantor::Host
