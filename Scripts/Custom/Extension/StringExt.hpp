#pragma once
// Text helpers over UTF-16 (every length, index and count is in code units): regular expressions, null-tolerant
// emptiness tests, splitting and trimming, byte counting by the double-width rule, prefix and suffix tests,
// occurrence counting, case conversions and rich-text markup. Null-tolerant members take a pointer; the rest a
// view. Cuts never split a surrogate pair.

#include "Scripts/Custom/Extension/Culture.hpp"
#include "Scripts/Custom/Extension/FormatArg.hpp"

#include <cstddef>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

enum class StringSplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2 };

struct RegexMatch {
    bool success = false;
    int index = 0;
    int length = 0;
    std::u16string value;
    std::vector<std::u16string> groups; // group 0 is the whole match
};

namespace StringExt {

// A match that runs past its time limit raises RegexMatchTimeoutError, one that needs more backtracking memory than
// it may take std::runtime_error; an invalid pattern raises std::invalid_argument.
bool IsMatch(std::u16string_view str, std::u16string_view pattern);
RegexMatch Match(std::u16string_view str, std::u16string_view pattern);
std::vector<RegexMatch> Matches(std::u16string_view str, std::u16string_view pattern);
// "$1" and "${name}" in the replacement stand for groups, "$$" for a dollar sign, "$&" for the match, "$`" and "$'"
// for the text before and after it, "$+" for the last group and "$_" for the input; backslashes are plain text.
std::u16string ReplaceRegex(std::u16string_view str, std::u16string_view pattern, std::u16string_view replacement);
// The platform's escapes: white space and the metacharacters \ * + ? | { [ ( ) ^ $ . # (closing brackets and braces
// stay as they are, patterns read them alone).
std::u16string Escape(std::u16string_view self);
// Also \cX control characters, \0 and up to three octal digits; an escaped letter or digit that names no escape
// raises std::invalid_argument.
std::u16string Unescape(std::u16string_view self);

std::u16string FormatWith(std::u16string_view format, std::initializer_list<FormatArg> args);

bool IsNullOrEmpty(const std::u16string* value) noexcept;
bool IsNotNullOrEmpty(const std::u16string* self) noexcept;
bool IsNullOrWhiteSpace(const std::u16string* value) noexcept;
bool IsNotNullOrWhiteSpace(const std::u16string* self) noexcept;
std::u16string DefaultIfEmpty(const std::u16string* self, std::u16string_view defaultValue = {});
std::u16string DefaultIfWhiteSpace(const std::u16string* self, std::u16string_view defaultValue = {});

// Splitting, trimming, counting and removing never cut a surrogate pair: a match that would is passed over.
std::vector<std::u16string> Split(std::u16string_view self, char16_t separator,
                                  StringSplitOptions options = StringSplitOptions::None);
// An empty separator leaves the text whole.
std::vector<std::u16string> Split(std::u16string_view self, std::u16string_view separator,
                                  StringSplitOptions options = StringSplitOptions::None);
// At each place the first separator, in array order, that matches there; empty separators are ignored, and
// with none left the text splits at white space.
std::vector<std::u16string> Split(std::u16string_view self, const std::vector<std::u16string>& separator,
                                  StringSplitOptions options = StringSplitOptions::None);

std::u16string ReplaceEmpty(std::u16string_view self, std::u16string_view oldValue);
std::u16string RemoveNewLine(std::u16string_view self);
std::u16string ToWindowsPath(std::u16string_view self);
std::u16string ToMacPath(std::u16string_view self);
// Each word with its first letter in capitals and the rest in small letters; a word in capitals throughout stays.
std::u16string ToTitleCase(std::u16string_view self);
std::u16string SafeAddExtension(std::u16string_view self, std::u16string_view extension);
// The longest text a member builds, in UTF-16 units, as on the platform.
inline constexpr std::size_t MaxTextLength = 0x3FFFFFDF;
// A count of 0 or below gives the empty text; a result longer than MaxTextLength raises std::length_error.
std::u16string Repeat(std::u16string_view self, int repeatCount);
inline std::u16string ToShiftJis(std::u16string_view unicodeStrings) {
    return std::u16string(unicodeStrings);
}

std::u16string Limit(std::u16string_view self, int maxLength, std::u16string_view suffix = {});
std::u16string Add(std::u16string_view self, std::initializer_list<FormatArg> args);
std::u16string AddLine(std::u16string_view self, std::initializer_list<FormatArg> args);
std::u16string AddFront(std::u16string_view self, std::initializer_list<FormatArg> args);
std::u16string AddLineFront(std::u16string_view self, std::initializer_list<FormatArg> args);

// The first character upper-cased and the rest lower-cased in the current culture; empty gives none.
// One unit for one unit (simple case mapping), so the length never changes; empty for the empty text.
std::optional<std::u16string> ToCamelCase(std::u16string_view self);
std::u16string SnakeToUpperCamel(std::u16string_view self);
std::u16string SnakeToLowerCamel(std::u16string_view self);

// Two bytes for every unit the double-width rule marks wide, one for the rest.
int GetByteCount(std::u16string_view self) noexcept;
std::u16string SubstringInByte(std::u16string_view self, int byteCount);
std::u16string SafeSubstringInByte(std::u16string_view self, int byteCount);

// Each trim text must be exactly one unit (else FormatError); no trim texts trims white space.
std::u16string Trim(std::u16string_view self, const std::vector<std::u16string>& trimChars);
std::u16string TrimEnd(std::u16string_view self, const std::vector<std::u16string>& trimChars);
std::u16string TrimStart(std::u16string_view self, const std::vector<std::u16string>& trimChars);

// Whether value occurs in self when width and case are ignored; accents and the kana scripts still count.
bool CompareIgnoreWidthAndCase(std::u16string_view self, std::u16string_view value);
bool IncludeAny(std::u16string_view self, const std::vector<std::u16string>& list);
int CountString(std::u16string_view self, std::u16string_view str);
std::u16string Reduce(std::u16string_view self, std::u16string_view str, int remainCount);
std::u16string LastReduce(std::u16string_view self, std::u16string_view str, int remainCount);
// Consecutive pieces of `count` units, the last one shorter; none for a count below 1.
std::vector<std::u16string> SubstringAtCount(std::u16string_view self, int count);
std::u16string RemoveAtLast(std::u16string_view self, std::u16string_view value);
bool HasStartsWith(std::u16string_view a, std::u16string_view b) noexcept;
bool HasEndsWith(std::u16string_view a, std::u16string_view b) noexcept;

// Each element's text form joined with the separator.
template <std::ranges::input_range R>
std::u16string ConcatWith(const R& self, std::u16string_view separator) {
    std::u16string out;
    bool first = true;
    for (const auto& e : self) {
        if (!first) out += separator;
        first = false;
        out += FormatArg(e).ToText(Culture::Current());
    }
    return out;
}

// Each element under `format`; an empty sequence raises InvalidOperationError.
std::u16string ConcatFormatted(const std::vector<FormatArg>& items, std::u16string_view separator,
                               std::u16string_view format, const Culture* provider);
template <std::ranges::input_range R>
std::u16string ConcatWith(const R& self, std::u16string_view separator, std::u16string_view format,
                          const Culture* provider = nullptr) {
    std::vector<FormatArg> items;
    for (const auto& e : self)
        items.emplace_back(e);
    return ConcatFormatted(items, separator, format, provider);
}

std::u16string Coloring(std::u16string_view str, std::u16string_view color);
std::u16string Red(std::u16string_view str);
std::u16string Green(std::u16string_view str);
std::u16string Blue(std::u16string_view str);
std::u16string Resize(std::u16string_view str, int size);
std::u16string Small(std::u16string_view str);
std::u16string Medium(std::u16string_view str);
std::u16string Large(std::u16string_view str);
std::u16string Bold(std::u16string_view str);
std::u16string Italic(std::u16string_view str);

} // namespace StringExt
} // namespace Vantor
