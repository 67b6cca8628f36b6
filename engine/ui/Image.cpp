/*
 * Keeps the fill amount within range by sending both direct changes and loaded data through one
 * setter.
 */
#include "engine/ui/Image.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Image);

void Image::fillAmount(float value) noexcept {
    // NaN is the one value that differs from itself; it is caught here because a clamp's
    // comparisons cannot order it.
    _fillAmount = value == value ? Mathf::Clamp01(value) : 0.f;
}

void Image::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    float fill = _fillAmount;
    visitor.Fields("sprite, type, preserveAspect, fillAmount", sprite, type, preserveAspect, fill);
    if (visitor.reading()) fillAmount(fill);
}

} // namespace Engine
