#pragma once
// Appending a composite-formatted line to a text being built (a std::u16string), in the current culture.

#include "Scripts/Custom/Extension/FormatArg.hpp"

#include <string>

namespace Vantor::StringBuilderExt {

// The formatted text, then the platform's line terminator; returns the builder.
std::u16string& AppendLine(std::u16string& builder, std::u16string_view format, std::initializer_list<FormatArg> args);

} // namespace Vantor::StringBuilderExt
