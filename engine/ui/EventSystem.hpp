#pragma once
// EventSystem: routes the pointer to the UI every frame, in the input phase after the input update: a touch that
// begins over a raycast target is taken from the gesture recognisers and pressed into the widget under it; a
// release over the same widget clicks it. Canvases stack by render mode (overlays on top) and sorting order, then
// hierarchy order, the last drawn on top; canvas groups that are not interactable or do not block raycasts hide
// their subtree from the pointer.

#include "engine/core/Ref.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Vector2.hpp"

#include <vector>

namespace Engine {

class Graphic;
class Selectable;

class EventSystem final : public RuntimeSystem {
public:
    static EventSystem& current();

    // Whether the mouse (or the first touch, which drives it) is over a raycast target.
    static bool IsPointerOverSceneObject();
    // Whether this touch is over a raycast target.
    static bool IsPointerOverSceneObject(int fingerId);
    // The topmost raycast target under a screen point, or nullptr.
    static Graphic* RaycastTopmost(const Vector2& screenPoint);

    void OnPhase(FramePhase phase) override;

private:
    struct Press {
        int pointerId;
        Ref<Selectable> target;
        Vector2 pressPosition;
    };

    void Route();

    std::vector<Press> _presses;
};

} // namespace Engine
