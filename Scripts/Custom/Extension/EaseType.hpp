#pragma once
// EaseType: the toolkit's own names for the 31 easing curves, Linear 0 and then In, Out and InOut of each family in
// the order Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce; both tween facades map from it.

#include "Scripts/Custom/Core/EnumTraits.hpp"

#include <cstdint>

namespace Vantor {

enum class EaseType : std::int32_t {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

VANTOR_ENUM_TRAITS(EaseType, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                   InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                   InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
                   InBounce, OutBounce, InOutBounce)

} // namespace Vantor
