#pragma once
// TextExt: chaining helpers over plain UI texts, receiver first: composite-formatted text, lines joined by line
// feeds, and the colour's alpha. Every member returns the text.

#include "Scripts/Custom/Converter/StringCvt.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"

#include "engine/ui/Text.hpp"

#include <span>
#include <string>
#include <string_view>

namespace Vantor::TextExt {

namespace Detail {
// Element 0, then each further element after a line feed; an empty list leaves text as it was.
void JoinLines(std::string& text, std::span<const std::string> lines);
} // namespace Detail

// Composite formatting in the current culture, format parts included ("{1:N2}"); a format that does not match its
// arguments raises the formatter's error.
template <class... A>
requires(sizeof...(A) >= 1) Engine::Text& SetText(Engine::Text& self, std::string_view format, const A&... args) {
    self.text = Utf16::ToUtf8(StringCvt::Format(Utf16::FromUtf8(format), args...));
    return self;
}
Engine::Text& SetText(Engine::Text& self, std::span<const std::string> lines);
Engine::Text& SetColorA(Engine::Text& self, float a) noexcept;

} // namespace Vantor::TextExt
