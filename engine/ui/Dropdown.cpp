#include "engine/ui/Dropdown.hpp"

#include "engine/core/TypeRegistry.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Dropdown);

int Dropdown::Constrained(int index) const noexcept {
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::value(int index) {
    const int constrained = Constrained(index);
    if (constrained == _value) return;
    _value = constrained;
    RefreshShownValue();
    if (onValueChanged) onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = Constrained(index);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        options.push_back({text});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->text = options.empty() ? std::string() : options[static_cast<std::size_t>(Constrained(_value))].text;
}

void Dropdown::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    int current = _value;
    visitor.Fields("options, captionText, value", options, captionText, current);
    if (visitor.reading()) _value = Constrained(current);
}

} // namespace Engine
