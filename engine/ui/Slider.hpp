#pragma once
// Slider: a value between a minimum and a maximum, optionally whole numbers, set by code or by dragging across the
// widget from left (minimum) to right (maximum).

#include "engine/core/Delegate.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class Slider final : public Selectable {
public:
    Delegate<void(float)> onValueChanged;

    float minValue() const noexcept { return _minValue; }
    void minValue(float value);
    float maxValue() const noexcept { return _maxValue; }
    void maxValue(float value);
    bool wholeNumbers() const noexcept { return _wholeNumbers; }
    void wholeNumbers(bool value);
    float value() const noexcept { return _value; }
    // Clamped to the range (rounded with whole numbers); onValueChanged runs when the value changes.
    void value(float newValue);
    void SetValueWithoutNotify(float newValue) noexcept;
    // The value's position in the range, 0 to 1.
    float normalizedValue() const noexcept;
    void normalizedValue(float t);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    float Constrained(float value) const noexcept;
    void Set(float newValue, bool notify);
    void SetFromPointer(const PointerEventData& data);

    float _minValue = 0.f;
    float _maxValue = 1.f;
    bool _wholeNumbers = false;
    float _value = 0.f;
};

} // namespace Engine
