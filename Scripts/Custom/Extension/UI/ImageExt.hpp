#pragma once
// ImageExt: chaining helpers over UI images, receiver first: the colour whole or one channel at a time. Unlike
// GraphicExt, the three-float colour sets alpha 1. Every member returns the image.

#include "engine/core/Color.hpp"
#include "engine/ui/Image.hpp"

namespace Vantor::ImageExt {

Engine::Image& SetColor(Engine::Image& self, const Engine::Color& color) noexcept;
Engine::Image& SetColor(Engine::Image& self, float r, float g, float b) noexcept;
Engine::Image& SetColor(Engine::Image& self, float r, float g, float b, float a) noexcept;
Engine::Image& SetColorR(Engine::Image& self, float r) noexcept;
Engine::Image& SetColorG(Engine::Image& self, float g) noexcept;
Engine::Image& SetColorB(Engine::Image& self, float b) noexcept;
Engine::Image& SetColorA(Engine::Image& self, float a) noexcept;

} // namespace Vantor::ImageExt
