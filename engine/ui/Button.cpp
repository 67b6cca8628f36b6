/*
 * Forwards pointer events to the button's delegates, skipping empty ones; for down and up,
 * Selectable handles the event first, so listeners run after it.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (onPointerDown) onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData& data) {
    Selectable::OnPointerUp(data);
    if (onPointerUp) onPointerUp.Invoke();
}

// Unlike down and up, a click is not passed on to Selectable.
void Button::OnPointerClick(const PointerEventData&) {
    if (onClick) onClick.Invoke();
    for (const PersistentCall& call : onClickCalls)
        call.Invoke();
}

} // namespace Engine
