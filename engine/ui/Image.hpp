#pragma once
// Image: a sprite drawn in its rectangle, whole or partly filled (progress bars, cool-downs).

#include "engine/ui/Graphic.hpp"

#include <string>

namespace Engine {

class Image final : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    std::string sprite; // sprite name; empty draws a plain rectangle in the colour
    Type type = Type::Simple;
    bool preserveAspect = false;

    float fillAmount() const noexcept { return _fillAmount; }
    // Clamped to [0, 1]; NaN counts as 0.
    void fillAmount(float value) noexcept;

    void VisitFields(FieldVisitor& visitor) override;

private:
    float _fillAmount = 1.f;
};

} // namespace Engine
