#pragma once
// Utf16: conversions between the platform's UTF-8 text and the UTF-16 text that the toolkit's string members count,
// index and cut in. Malformed input becomes U+FFFD rather than an error; valid text round-trips byte for byte.

#include <string>
#include <string_view>

namespace Vantor::Utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

} // namespace Vantor::Utf16
