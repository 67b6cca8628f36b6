/*
 * Stores an image's colour and hands the same image back for chaining. The float forms build a
 * Color and pass it to the first overload; the channel setters write one field and leave the other
 * three as they were.
 */
#include "Scripts/Custom/Extension/UI/ImageExt.hpp"

namespace Vantor::ImageExt {

Engine::Image& SetColor(Engine::Image& self, const Engine::Color& color) noexcept {
    self.color = color;
    return self;
}
Engine::Image& SetColor(Engine::Image& self, float r, float g, float b) noexcept {
    // A half-transparent image turns opaque here.
    return SetColor(self, Engine::Color(r, g, b, 1.f));
}
Engine::Image& SetColor(Engine::Image& self, float r, float g, float b, float a) noexcept {
    return SetColor(self, Engine::Color(r, g, b, a));
}
Engine::Image& SetColorR(Engine::Image& self, float r) noexcept {
    self.color.r = r;
    return self;
}
Engine::Image& SetColorG(Engine::Image& self, float g) noexcept {
    self.color.g = g;
    return self;
}
Engine::Image& SetColorB(Engine::Image& self, float b) noexcept {
    self.color.b = b;
    return self;
}
Engine::Image& SetColorA(Engine::Image& self, float a) noexcept {
    self.color.a = a;
    return self;
}

} // namespace Vantor::ImageExt
