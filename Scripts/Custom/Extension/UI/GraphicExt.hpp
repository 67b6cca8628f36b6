#pragma once
// GraphicExt: chaining helpers over any UI graphic, receiver first: its colour from floats or bytes, its alpha, and
// the RectLayoutExt layout members applied to the graphic's own rectangle. Every member returns the graphic.

#include "Scripts/Custom/Extension/UI/RectLayoutExt.hpp"

#include "engine/core/Color.hpp"
#include "engine/core/Errors.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Vantor::GraphicExt {

template <class G>
concept GraphicType = std::is_base_of_v<Engine::Graphic, G>;

namespace Detail {
Engine::RectTransform& RectOf(const Engine::Graphic& self);
} // namespace Detail

Engine::Graphic& SetColor(Engine::Graphic& self, const Engine::Color& color) noexcept;
Engine::Graphic& SetColor(Engine::Graphic& self, float r, float g, float b, float a) noexcept;
// Bytes are divided by 255.
Engine::Graphic& SetColor(Engine::Graphic& self, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                          std::uint8_t a) noexcept;
// Keeps the current alpha.
Engine::Graphic& SetColor(Engine::Graphic& self, float r, float g, float b) noexcept;
// Keeps the current alpha rounded down to a multiple of 1/255.
Engine::Graphic& SetColor(Engine::Graphic& self, std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept;
Engine::Graphic& SetColorA(Engine::Graphic& self, float a) noexcept;

namespace Detail {
template <class... C>
concept OtherChannels = (std::is_arithmetic_v<C> && ...) && !(std::is_same_v<C, float> && ...) &&
                        !(std::is_same_v<C, std::uint8_t> && ...);

// An integer channel is a byte; outside 0 to 255 it raises std::out_of_range.
template <class C>
std::uint8_t ChannelByte(C channel) {
    if (channel < 0 || channel > 255) throw std::out_of_range("A colour channel byte lies in 0 to 255.");
    return static_cast<std::uint8_t>(channel);
}
} // namespace Detail

// Channels of other number types: all integers are bytes, anything else is floats.
template <class R, class G, class B>
requires Detail::OtherChannels<R, G, B> Engine::Graphic& SetColor(Engine::Graphic& self, R r, G g, B b) {
    if constexpr (std::is_integral_v<R> && std::is_integral_v<G> && std::is_integral_v<B>)
        return SetColor(self, Detail::ChannelByte(r), Detail::ChannelByte(g), Detail::ChannelByte(b));
    else
        return SetColor(self, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
}
template <class R, class G, class B, class A>
requires Detail::OtherChannels<R, G, B, A> Engine::Graphic& SetColor(Engine::Graphic& self, R r, G g, B b, A a) {
    if constexpr (std::is_integral_v<R> && std::is_integral_v<G> && std::is_integral_v<B> && std::is_integral_v<A>)
        return SetColor(self, Detail::ChannelByte(r), Detail::ChannelByte(g), Detail::ChannelByte(b),
                        Detail::ChannelByte(a));
    else
        return SetColor(self, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                        static_cast<float>(a));
}

// Runs the RectLayoutExt member of the same name on the graphic's rectangle and returns the graphic; a graphic
// without a rectangle raises NullReferenceError.
#define VANTOR_GRAPHIC_LAYOUT(Name)                                                                                    \
    template <GraphicType G, class... A>                                                                               \
    G& Name(G& self, A&&... args) {                                                                                    \
        RectLayoutExt::Name(Detail::RectOf(self), std::forward<A>(args)...);                                           \
        return self;                                                                                                   \
    }
#define VANTOR_GRAPHIC_LAYOUT_AXES(Name)                                                                               \
    VANTOR_GRAPHIC_LAYOUT(Name##X)                                                                                     \
    VANTOR_GRAPHIC_LAYOUT(Name##Y)                                                                                     \
    VANTOR_GRAPHIC_LAYOUT(Name)

VANTOR_GRAPHIC_LAYOUT_AXES(SetAnchoredPosition)
VANTOR_GRAPHIC_LAYOUT_AXES(AddAnchoredPosition)
VANTOR_GRAPHIC_LAYOUT_AXES(SetOffsetMax)
VANTOR_GRAPHIC_LAYOUT_AXES(SetOffsetMin)
VANTOR_GRAPHIC_LAYOUT_AXES(SetAnchorMin)
VANTOR_GRAPHIC_LAYOUT_AXES(SetAnchorMax)
VANTOR_GRAPHIC_LAYOUT_AXES(SetPivot)
VANTOR_GRAPHIC_LAYOUT_AXES(SetSizeDelta)
VANTOR_GRAPHIC_LAYOUT_AXES(AddSizeDelta)
VANTOR_GRAPHIC_LAYOUT(ResetAnchoredPosition)

#undef VANTOR_GRAPHIC_LAYOUT_AXES
#undef VANTOR_GRAPHIC_LAYOUT

template <GraphicType G>
float GetAnchoredPositionLeft(const G& self) {
    return RectLayoutExt::GetAnchoredPositionLeft(Detail::RectOf(self));
}
template <GraphicType G>
float GetAnchoredPositionRight(const G& self) {
    return RectLayoutExt::GetAnchoredPositionRight(Detail::RectOf(self));
}
template <GraphicType G>
float GetAnchoredPositionBottom(const G& self) {
    return RectLayoutExt::GetAnchoredPositionBottom(Detail::RectOf(self));
}
template <GraphicType G>
float GetAnchoredPositionTop(const G& self) {
    return RectLayoutExt::GetAnchoredPositionTop(Detail::RectOf(self));
}
template <GraphicType G>
Engine::Rect GetAnchoredEdge(const G& self) {
    return RectLayoutExt::GetAnchoredEdge(Detail::RectOf(self));
}

} // namespace Vantor::GraphicExt
