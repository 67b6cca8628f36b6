#pragma once
// Selectable: the base of widgets that take the pointer (buttons, sliders, fields, dropdowns): the interactable
// flag, the pressed state and the pointer steps the event system calls.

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

private:
    bool _pressed = false;
};

} // namespace Engine
