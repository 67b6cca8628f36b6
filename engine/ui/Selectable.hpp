#pragma once
// Selectable: the base of widgets that take the pointer (buttons, sliders, fields, dropdowns): the interactable
// flag, the pressed state, and the pointer and selection steps the event system calls. A press selects the widget
// under it; the selected widget is updated every frame until a press elsewhere deselects it.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace Engine {

class Selectable : public Component {
public:
    bool interactable = true;
    ENGINE_FIELDS(Component, interactable)

    // Its own flag, active and enabled, and every canvas group over it interactable.
    bool IsInteractable() const;
    bool isPressed() const noexcept { return _pressed; }

    virtual void OnPointerDown(const PointerEventData& data);
    virtual void OnPointerUp(const PointerEventData& data);
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Every input phase while selected, after the pointer was routed.
    virtual void OnUpdateSelected() {}
    // True while a pop-up of the widget is open: every new press goes to it, wherever it lands, and the click
    // follows its release wherever that is.
    virtual bool holdsPointer() const { return false; }

private:
    bool _pressed = false;
};

} // namespace Engine
