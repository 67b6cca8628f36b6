/*
 * Computes a canvas scale from the configured mode and a screen size, without changing any state.
 */
#include "engine/ui/CanvasScaler.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(const Vector2& screenSize) const noexcept {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screenSize.x <= 0.f || screenSize.y <= 0.f)
        return 1.f;
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel: twice the reference width and half its
    // height at match 0.5 give logs 1 and -1, so the scale is 1, where a plain average would give
    // 1.25.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

} // namespace Engine
