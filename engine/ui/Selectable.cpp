/*
 * Records whether a widget is held down, and lets any one of its own flag, its enabled state or
 * its canvas groups block interaction.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(sceneObject());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _pressed = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
}

} // namespace Engine
