/*
 * Formats the arguments, then appends the text and one line feed to the caller's own string in
 * place.
 */
#include "Scripts/Custom/Extension/StringBuilderExt.hpp"

namespace Vantor {

std::u16string& StringBuilderExt::AppendLine(std::u16string& builder, std::u16string_view format,
                                             std::initializer_list<FormatArg> args) {
    builder += FormatArg::Composite(format, args, Culture::Current());
    builder += u'\n';
    return builder;
}

} // namespace Vantor
