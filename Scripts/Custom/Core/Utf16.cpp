#include "Scripts/Custom/Core/Utf16.hpp"

#include <unicode/ustring.h>

#include <climits>
#include <stdexcept>

namespace Vantor::Utf16 {

namespace {

constexpr UChar32 Replacement = 0xFFFD;

void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Text conversion failed: ") + u_errorName(status));
}

int32_t Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("Text is too long to convert.");
    return static_cast<int32_t>(size);
}

} // namespace

std::u16string FromUtf8(std::string_view text) {
    if (text.empty()) return {};
    // A UTF-8 text never has more UTF-16 units than bytes.
    std::u16string result(text.size(), u'\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), Length(result.size()), &written, text.data(), Length(text.size()), Replacement,
                         nullptr, &status);
    Check(status);
    result.resize(static_cast<std::size_t>(written));
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    if (text.empty()) return {};
    // One UTF-16 unit gives at most three bytes (a surrogate pair gives four for two units).
    std::string result(text.size() * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), Length(result.size()), &written, text.data(), Length(text.size()), Replacement,
                       nullptr, &status);
    Check(status);
    result.resize(static_cast<std::size_t>(written));
    return result;
}

} // namespace Vantor::Utf16
