#include "engine/ui/InputField.hpp"

#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(InputField);

void InputField::text(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    if (onValueChanged) onValueChanged.Invoke(_text);
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    if (onEndEdit) onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEventData&) {
    _focused = true;
}

void InputField::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    visitor.Field("text", _text);
}

} // namespace Engine
