#pragma once
// Helpers over rectangles: a copy moved by an offset, size unchanged.

#include "engine/core/Rect.hpp"

namespace Vantor::RectExt {

constexpr Engine::Rect Shift(const Engine::Rect& self, float offsetX, float offsetY) noexcept {
    return {self.x + offsetX, self.y + offsetY, self.width, self.height};
}
constexpr Engine::Rect Shift(const Engine::Rect& self, const Engine::Vector2& offset) noexcept {
    return Shift(self, offset.x, offset.y);
}

} // namespace Vantor::RectExt
