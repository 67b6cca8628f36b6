/*
 * Range check and cast turn a toolkit ease into the builder's, so both enums must keep the same
 * numbers from 1 to 30.
 */
#include "Scripts/Custom/Extension/TweenBuilderExt.hpp"

#include <cstdint>

namespace Vantor::TweenBuilderExt::Detail {

Engine::TweenBuilderEase GetEase(EaseType ease) noexcept {
    const auto value = static_cast<std::int32_t>(ease);
    if (value >= 1 && value <= 30) return static_cast<Engine::TweenBuilderEase>(value);
    return Engine::TweenBuilderEase::Linear;
}

} // namespace Vantor::TweenBuilderExt::Detail
