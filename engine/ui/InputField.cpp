/*
 * Edits a UTF-8 string at a byte caret while the field has the focus. Each update of the selected
 * field feeds the typed characters in first, then escape and the arrow keys, then the input
 * method's composition. Edits by typing build a new string and pass it to the text setter, which
 * refreshes the label and notifies. The composition is kept apart from the text and merged in only
 * for display. Losing the selection or being disabled ends the edit by the same path as return and
 * escape.
 */
#include "engine/ui/InputField.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenProjection.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(InputField);

namespace {

bool IsContinuation(char byte) noexcept {
    // Bytes inside a UTF-8 sequence have the top bits 10: 0xA9 & 0xC0 is 0x80, while a lead byte
    // such as 0xC3 gives 0xC0.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that starts with this byte; a stray byte counts as one.
std::size_t SequenceLength(char lead) noexcept {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

} // namespace

void InputField::text(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    if (_caret > _text.size()) _caret = _text.size();
    // The same offset may fall inside a character of the new text: a caret at 1 in a text starting
    // with a two-byte character steps back to 0.
    while (_caret > 0 && _caret < _text.size() && IsContinuation(_text[_caret]))
        --_caret;
    RefreshShownText();
    if (onValueChanged) onValueChanged.Invoke(_text);
}

std::string InputField::shownText() const {
    std::string shown = _text;
    shown.insert(_caret, _composition);
    return shown;
}

void InputField::ActivateInputField() {
    // The caret goes to the end even if the field already has the focus; the platform's text entry
    // is switched on only when the focus is new.
    _caret = _text.size();
    if (!_focused) {
        _focused = true;
        Input::textInputActive(true);
    }
    RefreshShownText();
}

void InputField::DeactivateInputField() {
    // Several paths may end the same edit, such as return followed by a deselection; this test
    // lets onEndEdit run once for it.
    if (!_focused) return;
    _focused = false;
    _composition.clear();
    Input::textInputActive(false);
    RefreshShownText();
    if (onEndEdit) onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEventData&) {
    // A click on a focused field leaves the caret where it is.
    if (!_focused) ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnUpdateSelected() {
    if (!_focused) return;
    Type(Input::inputString());
    // A typed return, or a handler run by the typing, may have ended the edit; the keys and the
    // composition then no longer apply.
    if (!_focused) return;
    // Escape does not quit while a field has the focus; it leaves the field instead.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) MoveCaret(-1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) MoveCaret(1);
    if (_composition != Input::compositionString()) {
        _composition = Input::compositionString();
        RefreshShownText();
    }
    // The input method shows its candidates below the field.
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
        const Canvas* canvas = sceneObject().GetComponentInParent<Canvas>(true);
        const Camera* camera = canvas ? canvas->rootCanvas().eventCamera() : nullptr;
        Input::compositionCursorPos(Vector2(ScreenProjection::WorldToScreen(camera, rect->GetWorldCorners()[0])));
    }
}

void InputField::Type(std::string_view typed) {
    // The focus is tested before each character, so what follows a return is dropped: "ab\ncd"
    // adds just "ab", unless a handler focuses the field again.
    for (std::size_t i = 0; i < typed.size() && _focused;) {
        // Limits a sequence cut off at the end of the input, so that the index never passes the
        // end.
        const std::size_t length = std::min(SequenceLength(typed[i]), typed.size() - i);
        const std::string_view character = typed.substr(i, length);
        i += length;
        if (character == "\b") {
            if (_caret == 0) continue;
            std::size_t start = _caret - 1;
            // Backspace removes a whole character: with a one-byte and a two-byte character and
            // the caret at 3, start goes from 2 to 1 and two bytes are erased.
            while (start > 0 && IsContinuation(_text[start]))
                --start;
            std::string edited = _text;
            edited.erase(start, _caret - start);
            // Set before the call because text() places the composition and notifies using the
            // caret.
            _caret = start;
            text(std::move(edited));
        } else if (character == "\n" || character == "\r") {
            DeactivateInputField();
        } else if (static_cast<unsigned char>(character[0]) >= 0x20 && character[0] != 0x7F) {
            // Reached by printable characters and multi-byte sequences; other control characters
            // and DEL are dropped.
            std::string edited = _text;
            edited.insert(_caret, character);
            _caret += character.size();
            text(std::move(edited));
        }
    }
}

void InputField::MoveCaret(int characters) noexcept {
    // Each round crosses one whole character, and both directions stop at the ends of the text.
    for (; characters < 0 && _caret > 0; ++characters)
        do
            --_caret;
        while (_caret > 0 && IsContinuation(_text[_caret]));
    for (; characters > 0 && _caret < _text.size(); --characters)
        do
            ++_caret;
        while (_caret < _text.size() && IsContinuation(_text[_caret]));
}

void InputField::RefreshShownText() {
    const std::string shown = shownText();
    if (Text* label = textComponent.Get()) label->text = shown;
    // Tests the shown text, so a composition alone already hides the placeholder.
    if (Text* hint = placeholder.Get()) hint->enabled(shown.empty());
}

void InputField::OnComponentStarted() {
    RefreshShownText();
}

void InputField::OnComponentDisabled() {
    DeactivateInputField();
}

void InputField::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    // Loading writes the text directly, without onValueChanged; the label catches up when the
    // component starts.
    visitor.Fields("text, textComponent, placeholder", _text, textComponent, placeholder);
}

} // namespace Engine
