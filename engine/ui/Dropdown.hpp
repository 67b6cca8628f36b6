#pragma once
// Dropdown: a choice among text options; value is the index of the chosen one and the caption shows its text.
// A click opens the list of options below the dropdown (above it where the screen ends below); while it is open a
// click on an option chooses it, and a click anywhere else, or the dropdown losing the selection, closes it.

#include "engine/core/Delegate.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

#include <array>
#include <string>
#include <vector>

namespace Engine {

class Camera;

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

    // Opens and closes the list of options; a dropdown without options never opens.
    void Show();
    void Hide() noexcept { _expanded = false; }
    bool isExpanded() const noexcept { return _expanded; }
    // Screen corners (pixels: bottom-left, top-left, top-right, bottom-right) of the option's row in the open
    // list: rows as tall as the dropdown, stacked from its edge.
    std::array<Vector2, 4> ItemCorners(int index) const;
    // The option whose row holds the screen point, or -1.
    int ItemAt(const Vector2& screenPoint) const;
    // The camera the dropdown's canvas is seen through, or nullptr for an overlay.
    const Camera* eventCamera() const;

    bool holdsPointer() const override { return _expanded; }
    void OnPointerClick(const PointerEventData& data) override;
    void OnDeselect() override { Hide(); }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnComponentDisabled() override { Hide(); }

private:
    int Constrained(int index) const noexcept;
    std::array<Vector2, 4> ScreenCorners() const;

    int _value = 0;
    bool _expanded = false;
};

} // namespace Engine
