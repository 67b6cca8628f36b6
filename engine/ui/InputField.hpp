#pragma once
// InputField: a one-line text entry. A click focuses it and turns the platform's text entry on; while focused it
// takes the typed text at its caret, backspace, the left and right arrows and the input method's composition
// (shown at the caret until committed), and return, escape or a press elsewhere ends the edit. Code may set the
// text too. textComponent shows the text, placeholder shows while it is empty.

#include "engine/core/Delegate.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

#include <cstddef>
#include <string>

namespace Engine {

class InputField final : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Delegate<void(const std::string&)> onValueChanged;
    Delegate<void(const std::string&)> onEndEdit;

    const std::string& text() const noexcept { return _text; }
    // onValueChanged runs when the text changes; a caret past the new end moves to it.
    void text(std::string value);
    bool isFocused() const noexcept { return _focused; }
    // UTF-8 byte offset of the caret in text(), always at the start of a character.
    std::size_t caretPosition() const noexcept { return _caret; }
    // The composition that the input method has not committed yet.
    const std::string& compositionString() const noexcept { return _composition; }
    // The text as shown: text() with the composition at the caret, and where the caret then sits.
    std::string shownText() const;
    std::size_t shownCaretPosition() const noexcept { return _caret + _composition.size(); }

    // Focuses the field with the caret at the end of its text.
    void ActivateInputField();
    // Ends an edit begun by a click; onEndEdit gets the text.
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& data) override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnComponentStarted() override;
    void OnComponentDisabled() override;

private:
    void Type(std::string_view typed);
    void MoveCaret(int characters) noexcept;
    void RefreshShownText();

    std::string _text;
    std::size_t _caret = 0;
    std::string _composition;
    bool _focused = false;
};

} // namespace Engine
