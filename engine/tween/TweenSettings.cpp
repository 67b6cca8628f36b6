/*
 * Maps the facade's one-based eases onto the zero-based shared curves, and registers a reset that
 * puts the default ease back to out-quad.
 */
#include "engine/tween/TweenSettings.hpp"

#include "engine/core/Runtime.hpp"

namespace Engine {
namespace {

bool IsCurve(Ease ease) noexcept {
    const auto value = static_cast<std::int32_t>(ease);
    return value >= 1 && value <= EaseCurveCount;
}

const bool registered = (Runtime::RegisterReset(&registered, [] { TweenSettings::defaultEase(Ease::OutQuad); }), true);

} // namespace

EaseCurve TweenSettings::CurveOf(Ease ease) noexcept {
    // The default is range-checked too, since its setter stores whatever it is given.
    if (!IsCurve(ease)) ease = IsCurve(_defaultEase) ? _defaultEase : Ease::OutQuad;
    return static_cast<EaseCurve>(static_cast<std::int32_t>(ease) - 1);
}

} // namespace Engine
