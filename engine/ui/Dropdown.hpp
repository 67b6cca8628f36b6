#pragma once
// Dropdown: a choice among text options; value is the index of the chosen one and the caption shows its text.

#include "engine/core/Delegate.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <vector>

namespace Engine {

class Dropdown final : public Selectable {
public:
    struct OptionData {
        std::string text;
        ENGINE_STRUCT_FIELDS(text)
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Delegate<void(int)> onValueChanged;

    int value() const noexcept { return _value; }
    // Clamped to the options (0 without any); onValueChanged runs when the value changes.
    void value(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();

    void VisitFields(FieldVisitor& visitor) override;

private:
    int Constrained(int index) const noexcept;

    int _value = 0;
};

} // namespace Engine
