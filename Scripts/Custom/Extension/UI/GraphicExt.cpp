/*
 * Writes a graphic's colour and finds its rectangle for the layout templates. The component forms
 * of SetColor build a Color and end in the overload that stores it, while SetColorA writes the
 * alpha field directly.
 */
#include "Scripts/Custom/Extension/UI/GraphicExt.hpp"

namespace Vantor::GraphicExt {
namespace {

constexpr float FromByte(std::uint8_t value) noexcept {
    return static_cast<float>(value) / 255.f;
}

} // namespace

namespace Detail {
Engine::RectTransform& RectOf(const Engine::Graphic& self) {
    Engine::RectTransform* rect = self.rectTransform();
    // Callers receive a reference, so a missing rectangle has to stop here.
    if (!rect) throw Engine::NullReferenceError("The graphic has no rect transform.");
    return *rect;
}
} // namespace Detail

Engine::Graphic& SetColor(Engine::Graphic& self, const Engine::Color& color) noexcept {
    self.color = color;
    return self;
}
Engine::Graphic& SetColor(Engine::Graphic& self, float r, float g, float b, float a) noexcept {
    return SetColor(self, Engine::Color(r, g, b, a));
}
Engine::Graphic& SetColor(Engine::Graphic& self, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                          std::uint8_t a) noexcept {
    return SetColor(self, Engine::Color(FromByte(r), FromByte(g), FromByte(b), FromByte(a)));
}
Engine::Graphic& SetColor(Engine::Graphic& self, float r, float g, float b) noexcept {
    return SetColor(self, Engine::Color(r, g, b, self.color.a));
}
Engine::Graphic& SetColor(Engine::Graphic& self, std::uint8_t r, std::uint8_t g, std::uint8_t b) noexcept {
    // Truncated toward zero and kept to 8 bits, as a byte conversion of the alpha does.
    const auto alpha = static_cast<std::uint8_t>(static_cast<int>(self.color.a * 255.f) & 0xFF);
    // The byte alpha selects the four-byte overload, which divides it by 255 again: an alpha of
    // 0.5 gives 127 and is stored as about 0.498.
    return SetColor(self, r, g, b, alpha);
}
Engine::Graphic& SetColorA(Engine::Graphic& self, float a) noexcept {
    self.color.a = a;
    return self;
}

} // namespace Vantor::GraphicExt
