#pragma once
// StyledTextExt: chaining helpers over the styled-text components, the world-space and the UI variant, receiver
// first: lines joined by line feeds and the colour's alpha. Every member returns the text.

#include "engine/ui/StyledText.hpp"
#include "engine/ui/StyledTextUI.hpp"

#include <span>
#include <string>

namespace Vantor::StyledTextExt {

// Element 0, then each further element after a line feed; an empty list leaves the text as it was.
Engine::StyledText& SetText(Engine::StyledText& self, std::span<const std::string> lines);
Engine::StyledTextUI& SetText(Engine::StyledTextUI& self, std::span<const std::string> lines);
Engine::StyledText& SetColorA(Engine::StyledText& self, float a) noexcept;
Engine::StyledTextUI& SetColorA(Engine::StyledTextUI& self, float a) noexcept;

} // namespace Vantor::StyledTextExt
