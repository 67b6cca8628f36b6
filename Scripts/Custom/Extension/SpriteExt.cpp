/*
 * Writes a sprite renderer's color and size fields directly and returns the same renderer for
 * chaining. The forms that take separate floats build a Color or Vector2 and hand it to the
 * whole-value overload, while the single-channel and single-axis forms change one component and
 * leave the others as they were. Values are stored as given, with no clamping here.
 */
#include "Scripts/Custom/Extension/SpriteExt.hpp"

namespace Vantor::SpriteExt {

Engine::SpriteRenderer& SetColor(Engine::SpriteRenderer& self, const Engine::Color& color) noexcept {
    self.color = color;
    return self;
}
// Overwrites the alpha too: a renderer at alpha 0.5 ends at 1. To keep the alpha, set the three
// channels one by one.
Engine::SpriteRenderer& SetColor(Engine::SpriteRenderer& self, float r, float g, float b) noexcept {
    return SetColor(self, Engine::Color(r, g, b, 1.f));
}
Engine::SpriteRenderer& SetColor(Engine::SpriteRenderer& self, float r, float g, float b, float a) noexcept {
    return SetColor(self, Engine::Color(r, g, b, a));
}
Engine::SpriteRenderer& SetColorR(Engine::SpriteRenderer& self, float r) noexcept {
    self.color.r = r;
    return self;
}
Engine::SpriteRenderer& SetColorG(Engine::SpriteRenderer& self, float g) noexcept {
    self.color.g = g;
    return self;
}
Engine::SpriteRenderer& SetColorB(Engine::SpriteRenderer& self, float b) noexcept {
    self.color.b = b;
    return self;
}
Engine::SpriteRenderer& SetColorA(Engine::SpriteRenderer& self, float a) noexcept {
    self.color.a = a;
    return self;
}
Engine::SpriteRenderer& SetSize(Engine::SpriteRenderer& self, float x, float y) noexcept {
    return SetSize(self, Engine::Vector2(x, y));
}
Engine::SpriteRenderer& SetSize(Engine::SpriteRenderer& self, const Engine::Vector2& size) noexcept {
    self.size = size;
    return self;
}
Engine::SpriteRenderer& SetSizeX(Engine::SpriteRenderer& self, float x) noexcept {
    self.size.x = x;
    return self;
}
Engine::SpriteRenderer& SetSizeY(Engine::SpriteRenderer& self, float y) noexcept {
    self.size.y = y;
    return self;
}

} // namespace Vantor::SpriteExt
