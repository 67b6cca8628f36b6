/*
 * Keeps a number inside a configurable range and reports changes to a listener. Pointer presses
 * and drags become a fraction of the widget's width, then a value, and end in Set like the
 * property setters. Loading and SetValueWithoutNotify constrain the value too, but stay silent.
 */
#include "engine/ui/Slider.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Slider);

float Slider::Constrained(float value) const noexcept {
    // NaN is the only float unequal to itself; it falls back to the minimum before clamping.
    if (value != value) value = _minValue;
    // The bounds may be reversed: minimum 10 with maximum 0 still clamps to 0..10.
    const float low = Mathf::Min(_minValue, _maxValue);
    const float high = Mathf::Max(_minValue, _maxValue);
    value = Mathf::Clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float newValue, bool notify) {
    const float constrained = Constrained(newValue);
    if (constrained == _value) return;
    // Stored before the listener runs, so a listener that reads value() sees the new number.
    _value = constrained;
    if (notify && onValueChanged) onValueChanged.Invoke(_value);
}

void Slider::minValue(float value) {
    _minValue = value;
    // Fits the current value to the new range: raising the minimum to 5 moves a value of 3 to 5
    // and notifies.
    Set(_value, true);
}

void Slider::maxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::wholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::value(float newValue) {
    Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue) noexcept {
    _value = Constrained(newValue);
}

float Slider::normalizedValue() const noexcept {
    return _maxValue == _minValue ? 0.f : Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::normalizedValue(float t) {
    value(Mathf::Lerp(_minValue, _maxValue, t));
}

void Slider::SetFromPointer(const PointerEventData& data) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.position, data.camera, local))
        return;
    const Rect area = rect->rect();
    if (area.width <= 0.f) return;
    // With a width of 200 and a centred pivot, xMin is -100, so a local x of 50 gives 150 / 200 =
    // 0.75.
    normalizedValue((local.x - area.xMin()) / area.width);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    float low = _minValue, high = _maxValue, current = _value;
    bool whole = _wholeNumbers;
    visitor.Fields("minValue, maxValue, wholeNumbers, value", low, high, whole, current);
    if (!visitor.reading()) return;
    // The range goes in before the value, so the loaded value is clamped to the loaded bounds, not
    // the previous ones.
    _minValue = low;
    _maxValue = high;
    _wholeNumbers = whole;
    SetValueWithoutNotify(current);
}

} // namespace Engine
