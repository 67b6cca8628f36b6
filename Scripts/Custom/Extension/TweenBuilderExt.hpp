#pragma once
// TweenBuilderExt: the toolkit's ease names on the value-builder facade: a builder eased by an EaseType.

#include "Scripts/Custom/Extension/EaseType.hpp"

#include "engine/tween/TweenBuilder.hpp"

namespace Vantor::TweenBuilderExt {

namespace Detail {
// The builder's ease of the same number for 1..30; everything else, Linear included, eases linearly.
Engine::TweenBuilderEase GetEase(EaseType ease) noexcept;
} // namespace Detail

template <class T>
Engine::TweenBuilder<T> WithEase(const Engine::TweenBuilder<T>& builder, EaseType ease) {
    return builder.WithEase(Detail::GetEase(ease));
}

} // namespace Vantor::TweenBuilderExt
