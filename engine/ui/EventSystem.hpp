#pragma once
// EventSystem: routes the pointer to the UI every frame, in the input phase after the input update: a touch that
// begins over a raycast target is taken from the gesture recognisers and pressed into the widget under it; a
// release over the same widget clicks it. A press selects the widget under it (a press over nothing selects none)
// and the selected widget is updated every frame; while it holds the pointer (an open pop-up), every press goes to it.
// Canvases stack by render mode (overlays on top) and sorting order, then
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

    // Whether the mouse (or the first touch, which drives it) is over a raycast target or an open pop-up holds it.
    static bool IsPointerOverSceneObject();
    // Whether this touch is over a raycast target.
    static bool IsPointerOverSceneObject(int fingerId);
    // The topmost raycast target under a screen point, or nullptr.
    static Graphic* RaycastTopmost(const Vector2& screenPoint);

    Selectable* currentSelected() const noexcept { return _selected.Get(); }
    // Deselects the widget selected before (when it is another) and selects this one; nullptr selects none.
    void SetSelected(Selectable* selectable);

    void OnPhase(FramePhase phase) override;

private:
    struct Press {
        int pointerId;
        Ref<Selectable> target;
        Vector2 pressPosition;
        bool heldByPopup;
    };

    void Route();
    Selectable* PopupHolder() const;

    Ref<Selectable> _selected;

    std::vector<Press> _presses;
};

} // namespace Engine
