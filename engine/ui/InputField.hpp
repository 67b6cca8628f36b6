#pragma once
// InputField: a one-line text entry. Code (or the platform's text entry) sets the text; ending the edit reports the
// final text to onEndEdit.

#include "engine/core/Delegate.hpp"
#include "engine/ui/Selectable.hpp"

#include <string>

namespace Engine {

class InputField final : public Selectable {
public:
    Delegate<void(const std::string&)> onValueChanged;
    Delegate<void(const std::string&)> onEndEdit;

    const std::string& text() const noexcept { return _text; }
    // onValueChanged runs when the text changes.
    void text(std::string value);
    bool isFocused() const noexcept { return _focused; }
    // Ends an edit begun by a click; onEndEdit gets the text.
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& data) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string _text;
    bool _focused = false;
};

} // namespace Engine
