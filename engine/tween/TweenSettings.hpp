#pragma once
// TweenSettings: process-wide settings of the tween-and-sequence facade (the default ease of new tweens) and the
// translation of its ease numbering to the shared curves. Every runtime starts from the defaults.

#include "engine/tween/Ease.hpp"
#include "engine/tween/Easing.hpp"

namespace Engine {

class TweenSettings {
public:
    static Ease defaultEase() noexcept { return _defaultEase; }
    static void defaultEase(Ease ease) noexcept { _defaultEase = ease; }

    // The curve of an ease; Unset and values outside the set give the default ease's curve (out-quad when the
    // default itself is unset).
    static EaseCurve CurveOf(Ease ease) noexcept;

private:
    static inline Ease _defaultEase = Ease::OutQuad;
};

} // namespace Engine
