#pragma once
// Formatting and casting of general values: a number grouped by thousands in the current culture, and a value
// taken out of a std::any only when it holds exactly the asked type.

#include "Scripts/Custom/Extension/FormatArg.hpp"

#include <any>
#include <string>

namespace Vantor::ObjectExt {

// "#,##0": no fraction digits, halves away from zero; a non-number gives its plain text, null the empty text.
inline std::u16string FormatWithComma(const FormatArg& self) {
    return FormatArg::Composite(self.isNumber() ? u"{0:#,##0}" : u"{0}", {self}, Culture::Current());
}

template <class T>
T ToValue(const std::any& self, T def = T{}) {
    if (const T* value = std::any_cast<T>(&self)) return *value;
    return def;
}

} // namespace Vantor::ObjectExt
