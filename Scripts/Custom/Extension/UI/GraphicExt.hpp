#pragma once
// GraphicExt: chaining helpers over any UI graphic, receiver first: its colour from floats or bytes, its alpha, and
// the RectLayoutExt layout members applied to the graphic's own rectangle. Every member returns the graphic.

#include "Scripts/Custom/Extension/UI/RectLayoutExt.hpp"

#include "engine/core/Color.hpp"
#include "engine/core/Errors.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <cstdint>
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
