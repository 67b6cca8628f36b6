#pragma once
// SpriteExt: chaining helpers over a sprite's renderer, receiver first: its tint, one channel at a time or whole,
// and its drawn size. Every member returns the renderer.

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Vantor::SpriteExt {

Engine::SpriteRenderer& SetColor(Engine::SpriteRenderer& self, const Engine::Color& color) noexcept;
// Alpha 1.
Engine::SpriteRenderer& SetColor(Engine::SpriteRenderer& self, float r, float g, float b) noexcept;
Engine::SpriteRenderer& SetColor(Engine::SpriteRenderer& self, float r, float g, float b, float a) noexcept;
Engine::SpriteRenderer& SetColorR(Engine::SpriteRenderer& self, float r) noexcept;
Engine::SpriteRenderer& SetColorG(Engine::SpriteRenderer& self, float g) noexcept;
Engine::SpriteRenderer& SetColorB(Engine::SpriteRenderer& self, float b) noexcept;
Engine::SpriteRenderer& SetColorA(Engine::SpriteRenderer& self, float a) noexcept;
Engine::SpriteRenderer& SetSize(Engine::SpriteRenderer& self, float x, float y) noexcept;
Engine::SpriteRenderer& SetSize(Engine::SpriteRenderer& self, const Engine::Vector2& size) noexcept;
Engine::SpriteRenderer& SetSizeX(Engine::SpriteRenderer& self, float x) noexcept;
Engine::SpriteRenderer& SetSizeY(Engine::SpriteRenderer& self, float y) noexcept;

} // namespace Vantor::SpriteExt
