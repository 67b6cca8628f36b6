#pragma once
// CanvasScaler: sets the scale factor of the canvas on its object: constant, or from the screen size against a
// reference resolution, matching the width, the height or a blend of the two (in log space).

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"

namespace Engine {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.f; // ConstantPixelSize
    Vector2 referenceResolution{1080.f, 1350.f};
    float matchWidthOrHeight = 0.f; // 0: width, 1: height
    ENGINE_FIELDS(Component, uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight)

    // The scale for a screen of this size; 1 for a degenerate reference or screen.
    float ScaleFor(const Vector2& screenSize) const noexcept;
};

} // namespace Engine
