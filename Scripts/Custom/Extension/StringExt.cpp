/*
 * Text helpers over UTF-16 strings: regular expressions, splitting, trimming, case changes,
 * cutting by length or byte width, and markup tags. The regex calls share one path: the pattern is
 * translated and compiled, a limited matcher is made over a copy of the input, and each successful
 * find is read before the next one moves the matcher on. Most other functions take a view and
 * return a new string, leaving the input alone. Lengths and indexes count UTF-16 units, so code
 * that cuts text has to mind surrogate pairs. Formatting, collation and some of the case mapping
 * follow the current culture.
 */
#include "Scripts/Custom/Extension/StringExt.hpp"
#include "Scripts/Custom/Converter/StringCvt.hpp"
#include "Scripts/Custom/Core/Utf16.hpp"
#include "Scripts/Custom/Extension/Detail/SurrogateCut.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"
#include "Scripts/Custom/Extension/IListExtQuery.hpp"
#include "Scripts/Custom/Extension/RegexMatchTimeoutError.hpp"
#include "engine/core/Errors.hpp"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Vantor {

namespace {

// Each unit costs one or two bytes and none is free, which is why SubstringInByte takes nothing
// when the byte count is zero or negative.
int ByteWidth(char16_t unit) noexcept {
    return StringCvt::IsChar2Byte(unit) ? 2 : 1;
}

// Copies the text, so the result does not depend on the caller's buffer. Both sides count UTF-16
// units, so an index reported by the engine can be used on the original view.
icu::UnicodeString ToIcu(std::u16string_view s) {
    return icu::UnicodeString(s.data(), static_cast<int32_t>(s.size()));
}

std::u16string ToU16(const icu::UnicodeString& s) {
    return std::u16string(s.getBuffer(), static_cast<std::size_t>(s.length()));
}

// The length of a quantifier "{n}", "{n,}" or "{n,m}" at `at`, else 0.
std::size_t QuantifierLength(std::u16string_view pattern, std::size_t at) noexcept {
    // Answers the index of the first unit at or after `from` that is not a digit, or the pattern's
    // size.
    const auto digits = [&](std::size_t from) {
        std::size_t end = from;
        while (end < pattern.size() && pattern[end] >= u'0' && pattern[end] <= u'9')
            ++end;
        return end;
    };
    std::size_t end = digits(at + 1);
    // At least one digit must follow the brace, so "{}" and "{,5}" are not quantifiers.
    if (end == at + 1) return 0;
    // The digits after the comma may be missing, which admits "{2,}".
    if (end < pattern.size() && pattern[end] == u',') end = digits(end + 1);
    // For "{2,5}" at 0 the first digits end at 2, the comma moves the end to 4 where the brace
    // stands, and the length is 4 + 1 - 0 = 5.
    return end < pattern.size() && pattern[end] == u'}' ? end + 1 - at : 0;
}

// The platform reads a brace that opens no quantifier, and a closing bracket or brace that closes nothing, as the
// character itself; the engine here wants them escaped.
std::u16string PlatformPattern(std::u16string_view pattern) {
    // Outside a class "a{b}" becomes "a\{b\}", while "a{2,3}" passes through unchanged. Every
    // other unit is copied as it is.
    std::u16string out;
    out.reserve(pattern.size());
    bool inClass = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        // An escape is copied as a pair, so "\{" is not escaped a second time and "\[" does not
        // open a class.
        if (c == u'\\' && i + 1 < pattern.size()) {
            out += c;
            out += pattern[++i];
        } else if (inClass) {
            out += c;
            if (c == u']') inClass = false;
        } else if (c == u'[') {
            out += c;
            inClass = true;
        } else if (c == u'{' && QuantifierLength(pattern, i) > 0) {
            const std::size_t length = QuantifierLength(pattern, i);
            out.append(pattern.substr(i, length));
            // The loop adds one more, so the scan resumes just behind the closing brace and does
            // not escape it.
            i += length - 1;
        } else if (c == u'{' || c == u'}' || c == u']') {
            out += u'\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// Compiles the translated pattern but names the caller's own spelling in the error. The result
// must outlive any matcher made from it, because the matcher refers to it.
std::unique_ptr<icu::RegexPattern> Compile(std::u16string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    const std::u16string translated = PlatformPattern(pattern);
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(ToIcu(translated), 0, where, status));
    if (U_FAILURE(status)) throw std::invalid_argument("Invalid pattern '" + Utf16::ToUtf8(pattern) + "'");
    return compiled;
}

// About a few seconds of matching at most; the engine counts this in its own steps.
constexpr int32_t RegexTimeLimit = 3000;
// The backtracking memory a match may take; beyond it the match fails with an error instead of a wrong answer.
constexpr int32_t RegexStackLimit = 128 * 1024 * 1024;

// The engine's failures surface: running out of time or memory is no "no match".
void CheckRegex(UErrorCode status) {
    if (status == U_REGEX_TIME_OUT)
        throw RegexMatchTimeoutError("The regular expression ran past its time limit and was stopped.");
    if (status == U_REGEX_STACK_OVERFLOW)
        throw std::runtime_error("The regular expression needed more backtracking memory than it may take.");
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("The regular expression failed: ") + u_errorName(status));
}

// A matcher over `input`, which must outlive it.
std::unique_ptr<icu::RegexMatcher> MakeMatcher(const icu::RegexPattern& compiled, const icu::UnicodeString& input) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled.matcher(input, status));
    CheckRegex(status);
    // Both limits are set on every matcher before its first find, since a pattern with heavy
    // backtracking could otherwise run for a very long time on a short input.
    matcher->setTimeLimit(RegexTimeLimit, status);
    matcher->setStackLimit(RegexStackLimit, status);
    CheckRegex(status);
    return matcher;
}

// Moves the matcher to its next match. True leaves the match in the matcher, where Current and
// AppendReplacement read it; false means there are no more matches, because failures throw
// instead.
bool FindNext(icu::RegexMatcher& matcher) {
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher.find(status);
    CheckRegex(status);
    return found;
}

// The platform's substitutions: "$1" and "${name}" a group ("$10" only when there are ten groups, else the text
// as it stands), "$$" a dollar sign, "$&" the match, "$`" and "$'" the text before and after it, "$+" the last
// group, "$_" the whole input. Backslashes are plain text.
void AppendReplacement(icu::RegexMatcher& matcher, std::u16string_view input, std::u16string_view replacement,
                       std::u16string& out) {
    // One status serves all the position reads in this function: ICU calls do nothing once it
    // holds a failure, so a single check at the end is enough.
    UErrorCode status = U_ZERO_ERROR;
    const int32_t groups = matcher.groupCount();
    const auto group = [&](int32_t g) {
        const int32_t start = matcher.start(g, status);
        // A group that took no part in the match has start -1 and counts as empty text. "$1" then
        // inserts nothing, unlike a reference to a group that does not exist, which stays as
        // written.
        if (start < 0) return std::u16string_view();
        return input.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(matcher.end(g, status) - start));
    };
    const auto matchStart = static_cast<std::size_t>(matcher.start(status));
    const auto matchEnd = static_cast<std::size_t>(matcher.end(status));
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char16_t c = replacement[i];
        // A dollar sign at the very end has nothing to refer to and is plain text.
        if (c != u'$' || i + 1 == replacement.size()) {
            out += c;
            continue;
        }
        const char16_t next = replacement[i + 1];
        // Index just behind the substitution. Two units is right for the symbol forms; the
        // numbered and named forms move it further.
        std::size_t end = i + 2;
        std::optional<std::u16string_view> value;
        if (next == u'$') {
            value = u"$";
        } else if (next == u'&') {
            value = group(0);
        } else if (next == u'`') {
            value = input.substr(0, matchStart);
        } else if (next == u'\'') {
            value = input.substr(matchEnd);
        } else if (next == u'+') {
            // The highest-numbered group, whether or not it matched; without any groups this is
            // group 0, the whole match.
            value = group(groups);
        } else if (next == u'_') {
            value = input;
        } else if (next >= u'0' && next <= u'9') {
            long long number = 0;
            // Takes all the digits that follow. The value is capped at 2^31, above any int32 group
            // count, so a long run of digits neither overflows nor hits a group by chance. With
            // three groups "$10" gives 10, finds no group and stays as text.
            for (end = i + 1; end < replacement.size() && replacement[end] >= u'0' && replacement[end] <= u'9'; ++end)
                number = std::min<long long>(number * 10 + (replacement[end] - u'0'), 1LL << 31);
            if (number <= groups) value = group(static_cast<int32_t>(number));
        } else if (next == u'{') {
            const std::size_t close = replacement.find(u'}', i + 2);
            if (close != std::u16string_view::npos) {
                const std::u16string_view name = replacement.substr(i + 2, close - i - 2);
                UErrorCode lookup = U_ZERO_ERROR;
                int32_t number = -1;
                if (!name.empty() && std::ranges::all_of(name, [](char16_t d) { return d >= u'0' && d <= u'9'; })) {
                    // Up to nine digits fit an int, so the conversion cannot overflow; longer
                    // numbers count as unknown.
                    number = name.size() < 10 ? std::stoi(Utf16::ToUtf8(name)) : -1;
                } else {
                    // The lookup has its own status because an unknown name is an ordinary case
                    // here and must not make the final check throw.
                    number = matcher.pattern().groupNumberFromName(ToIcu(name), lookup);
                    if (U_FAILURE(lookup)) number = -1;
                }
                if (number >= 0 && number <= groups) {
                    value = group(number);
                    end = close + 1;
                }
            }
        }
        // Nothing was recognized, so only the dollar sign is copied and the loop goes on with the
        // next unit. The rest of a reference such as "${x}" then follows as plain text.
        if (!value) {
            out += c;
            continue;
        }
        out += *value;
        // The loop's increment then lands on `end`, the first unit after the substitution.
        i = end - 1;
    }
    CheckRegex(status);
}

// Copies the match that the last successful find left in the matcher, so the result stays valid
// after the matcher moves on or is destroyed. Call it only after FindNext has answered true.
RegexMatch Current(icu::RegexMatcher& matcher) {
    UErrorCode status = U_ZERO_ERROR;
    RegexMatch m;
    m.success = true;
    m.index = matcher.start(status);
    m.length = matcher.end(status) - m.index;
    // Runs up to and including the group count: group 0 is the whole match, so there is at least
    // one entry and front() below is valid. A group that took no part gives an empty string, which
    // keeps indexes equal to group numbers.
    for (int32_t g = 0; g <= matcher.groupCount(); ++g)
        m.groups.push_back(ToU16(matcher.group(g, status)));
    m.value = m.groups.front();
    return m;
}

// Simple case mapping, one code point to one code point in the current culture (the Turkish dotted and dotless i
// included), so the text keeps its length; a code point whose mapping would change its length stays as it is.
std::u16string MapUnits(std::u16string_view text, bool upper) {
    const std::string language = Culture::Current().locale().getLanguage();
    const bool turkic = language == "tr" || language == "az";
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c = 0;
        const std::size_t start = i;
        // Reads a whole code point and moves i by one unit, or by two for a surrogate pair; a lone
        // surrogate comes back as itself and is copied through.
        U16_NEXT(text.data(), i, text.size(), c);
        UChar32 mapped = upper ? u_toupper(c) : u_tolower(c);
        if (turkic && upper && c == u'i') mapped = 0x130;
        if (turkic && !upper && c == u'I') mapped = 0x131;
        // i - start is the number of units read, so a mapping of another length is dropped in
        // favour of the original code point.
        if (U16_LENGTH(mapped) != static_cast<int32_t>(i - start)) mapped = c;
        if (U16_LENGTH(mapped) == 1) {
            out += static_cast<char16_t>(mapped);
        } else {
            out += static_cast<char16_t>(U16_LEAD(mapped));
            out += static_cast<char16_t>(U16_TRAIL(mapped));
        }
    }
    return out;
}

// Half-width and full-width forms as their ordinary forms, then case folded: what is left differs in neither
// width nor case, while accents and the two kana scripts stay apart.
icu::UnicodeString FoldWidthAndCase(std::u16string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    icu::UnicodeString out;
    // Covers the ideographic space U+3000 and the block of half-width and full-width forms.
    const auto isWidthForm = [](char16_t c) { return c == 0x3000 || (c >= 0xFF00 && c <= 0xFFEF); };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        const bool width = isWidthForm(text[i]);
        // Whole runs are normalized together so that marks can combine: half-width U+FF76 followed
        // by U+FF9E becomes the single letter U+30AC. Text outside these forms skips the
        // normalization, so a circled digit, for example, is not turned into a plain one.
        while (end < text.size() && isWidthForm(text[end]) == width)
            ++end;
        const icu::UnicodeString run = ToIcu(text.substr(i, end - i));
        if (width && U_SUCCESS(status))
            out += nfkc->normalize(run, status);
        else
            out += run;
        i = end;
    }
    if (U_FAILURE(status)) throw std::runtime_error("width folding unavailable");
    return out.foldCase();
}

bool IsWhite(char16_t c) noexcept {
    return u_isUWhiteSpace(c);
}

// Narrows the view without copying; text made only of white space becomes an empty view. The
// result still points into the caller's text.
std::u16string_view TrimWhite(std::u16string_view s) noexcept {
    while (!s.empty() && IsWhite(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back()))
        s.remove_suffix(1);
    return s;
}

// Guards the searches that step forward by the length of the search text, since an empty text
// would never move them on.
void RequireSearchText(std::u16string_view s) {
    if (s.empty()) throw std::invalid_argument("The search text must not be empty.");
}

// Replaces from left to right without overlap, and inserted text is not searched again. `from`
// must not be empty, or the position would stand still; callers pass a literal or check with
// RequireSearchText first.
std::u16string ReplaceAll(std::u16string_view self, std::u16string_view from, std::u16string_view to) {
    std::u16string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = self.find(from, pos)) != std::u16string_view::npos; pos = hit + from.size()) {
        out.append(self.substr(pos, hit - pos));
        out.append(to);
    }
    out.append(self.substr(pos));
    return out;
}

// Last step of every Split: applies the options to the raw parts.
std::vector<std::u16string> Finish(std::vector<std::u16string> parts, StringSplitOptions options) {
    const int flags = static_cast<int>(options);
    std::vector<std::u16string> out;
    for (auto& part : parts) {
        // Trimming comes before the empty check, so with both options a part of only spaces is
        // dropped; with RemoveEmptyEntries alone it stays.
        if (flags & static_cast<int>(StringSplitOptions::TrimEntries)) part = std::u16string(TrimWhite(part));
        if ((flags & static_cast<int>(StringSplitOptions::RemoveEmptyEntries)) && part.empty()) continue;
        out.push_back(std::move(part));
    }
    return out;
}

enum class TrimSide { Both, Start, End };

// Shared body of the three trims. Each entry of the list must be exactly one UTF-16 unit, and an
// empty entry throws as well as a longer one.
std::u16string TrimBy(std::u16string_view self, const std::vector<std::u16string>& trimChars, TrimSide side) {
    std::u16string chars;
    for (const auto& c : trimChars) {
        if (c.size() != 1) throw FormatError("String must be exactly one character long.");
        chars += c[0];
    }
    // An empty list means trim white space.
    auto trims = [&](char16_t c) { return chars.empty() ? IsWhite(c) : chars.find(c) != std::u16string::npos; };
    // A unit of a surrogate pair is never trimmed alone.
    if (side != TrimSide::End)
        while (!self.empty() && trims(self.front()) && !Detail::SplitsPair(self, 1))
            self.remove_prefix(1);
    if (side != TrimSide::Start)
        while (!self.empty() && trims(self.back()) && !Detail::SplitsPair(self, self.size() - 1))
            self.remove_suffix(1);
    return std::u16string(self);
}

// Null arguments are skipped together with their separator, so {"a", null, "b"} with "," gives
// "a,b". An argument that formats to empty text still gets its separator.
std::u16string Joined(std::initializer_list<FormatArg> args, std::u16string_view separator) {
    std::u16string out;
    bool first = true;
    for (const auto& a : args) {
        if (a.isNull()) continue;
        if (!first) out += separator;
        first = false;
        out += a.ToText(Culture::Current());
    }
    return out;
}

// Removes one occurrence at a time, from the front or the back, until no more than remainCount are
// left. The count is taken afresh each round because a removal can join its neighbours into a new
// occurrence: taking "ab" out of "aabb" leaves "ab", which goes in the next round.
std::u16string RemoveOccurrences(std::u16string_view self, std::u16string_view str, int remainCount, bool fromEnd) {
    RequireSearchText(str);
    std::u16string text(self);
    // Stops once nothing is left to remove, so a negative remain count cannot loop for ever.
    while (StringExt::CountString(text, str) > remainCount) {
        const std::size_t at = fromEnd ? Detail::RFindWhole(text, str) : Detail::FindWhole(text, str);
        if (at == std::u16string::npos) break;
        text.erase(at, str.size());
    }
    return text;
}

// A collator for the current culture; the strength sets which differences count, and at TERTIARY
// both accents and case do.
std::unique_ptr<icu::Collator> MakeCollator(icu::Collator::ECollationStrength strength) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(Culture::Current().locale(), status));
    if (U_FAILURE(status)) throw std::runtime_error("collation unavailable");
    collator->setStrength(strength);
    return collator;
}

} // namespace

namespace StringExt {

// Runs a full Match, so an invalid pattern or an exceeded limit throws here too instead of
// answering false.
bool IsMatch(std::u16string_view str, std::u16string_view pattern) {
    return Match(str, pattern).success;
}

// First match, or a default RegexMatch when there is none. The pattern and the input copy are
// declared before the matcher because it refers to both and must be destroyed first.
RegexMatch Match(std::u16string_view str, std::u16string_view pattern) {
    const auto compiled = Compile(pattern);
    const icu::UnicodeString input = ToIcu(str);
    const auto matcher = MakeMatcher(*compiled, input);
    return FindNext(*matcher) ? Current(*matcher) : RegexMatch{};
}

// Collects the matches from left to right. An empty match does not stop the walk, as the engine
// moves on by itself: "x*" on "ab" matches emptily at 0, 1 and 2.
std::vector<RegexMatch> Matches(std::u16string_view str, std::u16string_view pattern) {
    const auto compiled = Compile(pattern);
    const icu::UnicodeString input = ToIcu(str);
    const auto matcher = MakeMatcher(*compiled, input);
    std::vector<RegexMatch> all;
    while (FindNext(*matcher))
        all.push_back(Current(*matcher));
    return all;
}

std::u16string ReplaceRegex(std::u16string_view str, std::u16string_view pattern, std::u16string_view replacement) {
    const auto compiled = Compile(pattern);
    const icu::UnicodeString input = ToIcu(str);
    const auto matcher = MakeMatcher(*compiled, input);
    std::u16string out;
    // End of the last match, and so the start of text not yet copied. For "a1b2" with pattern "\d"
    // and replacement "<$&>", "a" is copied, then "<1>", then "b" and "<2>", giving "a<1>b<2>".
    std::size_t copied = 0;
    while (FindNext(*matcher)) {
        UErrorCode status = U_ZERO_ERROR;
        const auto start = static_cast<std::size_t>(matcher->start(status));
        out.append(str.substr(copied, start - copied));
        AppendReplacement(*matcher, str, replacement, out);
        copied = static_cast<std::size_t>(matcher->end(status));
    }
    // The text after the last match; without any match this is the whole input.
    out.append(str.substr(copied));
    return out;
}

std::u16string Escape(std::u16string_view self) {
    std::u16string out;
    for (const char16_t c : self) {
        switch (c) {
        case u'\t':
            out += u"\\t";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\f':
            out += u"\\f";
            break;
        case u' ':
            out += u"\\ ";
            break;
        case u'\\':
        case u'*':
        case u'+':
        case u'?':
        case u'|':
        case u'{':
        case u'[':
        case u'(':
        case u')':
        case u'^':
        case u'$':
        case u'.':
        case u'#':
            out += u'\\';
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Turns escapes back into characters in one pass. In each case i must end on the last unit of the
// escape, because the loop steps past it.
std::u16string Unescape(std::u16string_view self) {
    std::u16string out;
    auto hex = [&](std::size_t& i, int digits) {
        // i stands on the x or u, so the last digit needed is at i + digits. "\x41" has size 4 and
        // i = 1, and 1 + 2 = 3 is still inside; "\x4" is one unit short and throws.
        if (i + digits >= self.size()) throw std::invalid_argument("Insufficient hexadecimal digits.");
        char16_t value = 0;
        for (int d = 0; d < digits; ++d) {
            const char16_t h = self[++i];
            const int v = h >= u'0' && h <= u'9'   ? h - u'0'
                          : h >= u'a' && h <= u'f' ? h - u'a' + 10
                          : h >= u'A' && h <= u'F' ? h - u'A' + 10
                                                   : -1;
            if (v < 0) throw std::invalid_argument("Insufficient hexadecimal digits.");
            // Builds the value digit by digit: 4 and 1 give 4 * 16 + 1 = 65, the letter A. Four
            // digits just fill the 16 bits of a unit.
            value = static_cast<char16_t>(value * 16 + v);
        }
        return value;
    };
    for (std::size_t i = 0; i < self.size(); ++i) {
        if (self[i] != u'\\') {
            out += self[i];
            continue;
        }
        if (++i == self.size()) throw std::invalid_argument("Illegal \\ at end of pattern.");
        switch (self[i]) {
        case u't':
            out += u'\t';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u'f':
            out += u'\f';
            break;
        case u'v':
            out += u'\v';
            break;
        case u'a':
            out += u'\a';
            break;
        case u'b':
            out += u'\b';
            break;
        case u'e':
            out += u'\x1B';
            break;
        case u'x':
            out += hex(i, 2);
            break;
        case u'u':
            out += hex(i, 4);
            break;
        case u'c': {
            // A control character: \cA or \ca is U+0001, up to \c_ for U+001F.
            if (++i == self.size()) throw std::invalid_argument("Missing control character.");
            char16_t letter = self[i];
            if (letter >= u'a' && letter <= u'z') letter = static_cast<char16_t>(letter - (u'a' - u'A'));
            if (letter < u'@' || letter > u'_') throw std::invalid_argument("Unrecognized control character.");
            out += static_cast<char16_t>(letter - u'@');
            break;
        }
        default:
            if (self[i] >= u'0' && self[i] <= u'7') {
                // Up to three octal digits, kept to one byte.
                int value = 0;
                // "\101" gives 1 * 64 + 0 * 8 + 1 = 65, the letter A. "\777" gives 511, which the
                // mask below reduces to 255.
                for (int digits = 0; digits < 3 && i < self.size() && self[i] >= u'0' && self[i] <= u'7'; ++digits)
                    value = value * 8 + (self[i++] - u'0');
                // The digit loop has stepped past the last digit, so this goes back one for the
                // outer loop's increment.
                --i;
                out += static_cast<char16_t>(value & 0xFF);
            } else if (u_isalnum(self[i]) || self[i] == u'_') {
                throw std::invalid_argument("Unrecognized escape sequence \\" + Utf16::ToUtf8(self.substr(i, 1)) + ".");
            } else {
                // An escaped symbol or space stands for itself, which is what undoes the
                // backslashes added by Escape.
                out += self[i];
            }
        }
    }
    return out;
}

std::u16string FormatWith(std::u16string_view format, std::initializer_list<FormatArg> args) {
    return FormatArg::Composite(format, args, Culture::Current());
}

// A null pointer stands for a missing text, which this family treats like an empty one.
bool IsNullOrEmpty(const std::u16string* value) noexcept {
    return !value || value->empty();
}
bool IsNotNullOrEmpty(const std::u16string* self) noexcept {
    return !IsNullOrEmpty(self);
}
// Empty text counts as white space too, since trimming it leaves nothing.
bool IsNullOrWhiteSpace(const std::u16string* value) noexcept {
    return !value || TrimWhite(*value).empty();
}
bool IsNotNullOrWhiteSpace(const std::u16string* self) noexcept {
    return !IsNullOrWhiteSpace(self);
}

// The pointer is read only in the branch where it is known not to be null.
std::u16string DefaultIfEmpty(const std::u16string* self, std::u16string_view defaultValue) {
    return IsNullOrEmpty(self) ? std::u16string(defaultValue) : *self;
}

// A text that has any content comes back untrimmed, with its outer spaces.
std::u16string DefaultIfWhiteSpace(const std::u16string* self, std::u16string_view defaultValue) {
    return IsNullOrWhiteSpace(self) ? std::u16string(defaultValue) : *self;
}

// The view points at the parameter itself, which lives until the call returns; the parts are
// copies, so nothing refers to it afterwards.
std::vector<std::u16string> Split(std::u16string_view self, char16_t separator, StringSplitOptions options) {
    return Split(self, std::u16string_view(&separator, 1), options);
}

std::vector<std::u16string> Split(std::u16string_view self, std::u16string_view separator, StringSplitOptions options) {
    // An empty separator string does not split at all: the whole text is the single part, still
    // subject to the options. The list overload instead splits at white space when it has no
    // usable separator.
    if (separator.empty()) return Finish({std::u16string(self)}, options);
    return Split(self, std::vector<std::u16string>{std::u16string(separator)}, options);
}

// Scans once from left to right and cuts at each separator found. Where several fit at one
// position, the earlier entry in the list wins, not the longer: {"a", "ab"} splits "xaby" into "x"
// and "by".
std::vector<std::u16string> Split(std::u16string_view self, const std::vector<std::u16string>& separator,
                                  StringSplitOptions options) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    // True for an empty list as well as for one holding only empty strings.
    const bool onWhiteSpace = std::ranges::all_of(separator, [](const std::u16string& s) { return s.empty(); });
    for (std::size_t i = 0; i < self.size();) {
        if (onWhiteSpace) {
            if (IsWhite(self[i])) {
                // Each white space unit cuts on its own, so two spaces in a row leave an empty
                // part between them.
                parts.emplace_back(self.substr(start, i - start));
                start = i + 1;
            }
            ++i;
            continue;
        }
        const auto hit = std::ranges::find_if(separator, [&](const std::u16string& s) {
            // Empty entries in a mixed list are passed over, as they would match everywhere
            // without moving the scan.
            return !s.empty() && self.substr(i).starts_with(s) && Detail::IsWholeCut(self, i, s.size());
        });
        if (hit == separator.end()) {
            ++i;
            continue;
        }
        parts.emplace_back(self.substr(start, i - start));
        i += hit->size();
        start = i;
    }
    // The rest after the last cut is a part even when empty: "a," gives "a" and "", and empty text
    // gives one empty part before the options apply.
    parts.emplace_back(self.substr(start));
    return Finish(std::move(parts), options);
}

// Deletes each occurrence in a single pass; unlike ReplaceEmpty, Reduce searches again after each
// removal and so also takes occurrences that a removal creates.
std::u16string ReplaceEmpty(std::u16string_view self, std::u16string_view oldValue) {
    RequireSearchText(oldValue);
    return ReplaceAll(self, oldValue, u"");
}

// Removes the two characters separately, so "\r\n" disappears as well as a lone "\n" or "\r".
std::u16string RemoveNewLine(std::u16string_view self) {
    return ReplaceAll(ReplaceAll(self, u"\n", u""), u"\r", u"");
}
std::u16string ToWindowsPath(std::u16string_view self) {
    return ReplaceAll(self, u"/", u"\\");
}
std::u16string ToMacPath(std::u16string_view self) {
    return ReplaceAll(self, u"\\", u"/");
}
std::u16string ToTitleCase(std::u16string_view self) {
    // Word by word; a word written in capitals throughout (an acronym) stays as it is.
    const Culture& culture = Culture::Current();
    // Decides unit by unit. The apostrophe keeps "don't" one word, and surrogates and combining
    // marks count as word units so that a letter is not parted from its other half or its accent.
    const auto isWordUnit = [](char16_t c) {
        return u_isalnum(c) || u_getCombiningClass(c) != 0 || c == u'\'' || Detail::IsHighSurrogate(c) ||
               Detail::IsLowSurrogate(c);
    };
    std::u16string out;
    out.reserve(self.size());
    for (std::size_t i = 0; i < self.size();) {
        if (!isWordUnit(self[i])) {
            out += self[i++];
            continue;
        }
        std::size_t end = i;
        while (end < self.size() && isWordUnit(self[end]))
            ++end;
        const std::u16string_view word = self.substr(i, end - i);
        // Needs at least one capital and no small letter, so "NASA" is kept, while "123" has no
        // capital and goes to the culture like any other word.
        const bool capitals = std::ranges::none_of(word, [](char16_t c) { return u_islower(c); }) &&
                              std::ranges::any_of(word, [](char16_t c) { return u_isupper(c); });
        out += capitals ? std::u16string(word) : culture.ToTitleCase(word);
        i = end;
    }
    return out;
}

// Appends the extension unless the text already ends with it. The comparison uses the culture's
// collation, where case still counts: "a.PNG" with ".png" becomes "a.PNG.png". An empty extension
// leaves the text unchanged.
std::u16string SafeAddExtension(std::u16string_view self, std::u16string_view extension) {
    // Without this check the subtraction below would wrap around for an extension longer than the
    // text.
    if (extension.size() <= self.size()) {
        const auto collator = MakeCollator(icu::Collator::TERTIARY);
        UErrorCode status = U_ZERO_ERROR;
        if (collator->compare(ToIcu(self.substr(self.size() - extension.size())), ToIcu(extension), status) ==
            UCOL_EQUAL)
            return std::u16string(self);
    }
    return std::u16string(self) + std::u16string(extension);
}

std::u16string Repeat(std::u16string_view self, int repeatCount) {
    if (repeatCount <= 0 || self.empty()) return {};
    // Divides instead of multiplying, so the check itself cannot overflow.
    if (self.size() > MaxTextLength / static_cast<std::size_t>(repeatCount))
        throw std::length_error("The repeated text would be longer than the longest text allowed.");
    std::u16string out;
    out.reserve(self.size() * static_cast<std::size_t>(repeatCount));
    for (int i = 0; i < repeatCount; ++i)
        out += self;
    return out;
}

// Cuts to at most maxLength units, trims the cut at both ends and adds the suffix, which is not
// counted: "hello world" with 6 and "..." gives "hello...", eight units. Text that already fits
// comes back untrimmed and without the suffix.
std::u16string Limit(std::u16string_view self, int maxLength, std::u16string_view suffix) {
    if (maxLength < 0) throw std::out_of_range("maxLength must not be negative");
    if (static_cast<std::size_t>(maxLength) >= self.size()) return std::u16string(self);
    const std::u16string_view cut = self.substr(0, Detail::SafeCut(self, static_cast<std::size_t>(maxLength)));
    return std::u16string(TrimWhite(cut)) + std::u16string(suffix);
}

std::u16string Add(std::u16string_view self, std::initializer_list<FormatArg> args) {
    return std::u16string(self) + Joined(args, u"");
}

// Puts a line feed before each argument that is not null: "a" with {"b", null, "c"} gives
// "a\nb\nc".
std::u16string AddLine(std::u16string_view self, std::initializer_list<FormatArg> args) {
    std::u16string out(self);
    for (const auto& a : args)
        if (!a.isNull()) out += u"\n" + a.ToText(Culture::Current());
    return out;
}

// The arguments keep their order in front of the text: "c" with {"a", "b"} gives "abc".
std::u16string AddFront(std::u16string_view self, std::initializer_list<FormatArg> args) {
    return Joined(args, u"") + std::u16string(self);
}

std::u16string AddLineFront(std::u16string_view self, std::initializer_list<FormatArg> args) {
    // Checked first because with only null arguments the joined text is empty and the text would
    // gain a stray line feed in front.
    const bool any = std::ranges::any_of(args, [](const FormatArg& a) { return !a.isNull(); });
    return any ? Joined(args, u"\n") + u"\n" + std::u16string(self) : std::u16string(self);
}

// Raises the first character and lowers all the rest: "hELLO" gives "Hello" and "fooBar" gives
// "Foobar". Empty text gives no value rather than an empty string.
std::optional<std::u16string> ToCamelCase(std::u16string_view self) {
    if (self.empty()) return std::nullopt;
    // The first character takes two units when it is a surrogate pair, so that MapUnits sees it
    // whole.
    const std::size_t head =
        Detail::IsHighSurrogate(self[0]) && self.size() > 1 && Detail::IsLowSurrogate(self[1]) ? 2 : 1;
    return MapUnits(self.substr(0, head), true) + MapUnits(self.substr(head), false);
}

// Raises the first unit of each part and keeps the rest as written: "player_max_hp" gives
// "PlayerMaxHp", and "MAX_hp" gives "MAXHp". The mapping does not depend on the culture.
std::u16string SnakeToUpperCamel(std::u16string_view self) {
    std::u16string out;
    // Dropping empty parts is what makes part[0] valid below when underscores are doubled or stand
    // at an end.
    for (const auto& part : Split(self, u'_', StringSplitOptions::RemoveEmptyEntries)) {
        out += static_cast<char16_t>(u_toupper(part[0]));
        out.append(part, 1);
    }
    return out;
}

std::u16string SnakeToLowerCamel(std::u16string_view self) {
    std::u16string out = SnakeToUpperCamel(self);
    // Lowers only the very first unit of the upper form, so "player_hp" gives "playerHp".
    if (!out.empty()) out[0] = static_cast<char16_t>(u_tolower(out[0]));
    return out;
}

int GetByteCount(std::u16string_view self) noexcept {
    int count = 0;
    for (const char16_t c : self)
        count += ByteWidth(c);
    return count;
}

// Takes units while their widths still fit and stops at the first that does not, so the result may
// stay below byteCount: widths 1, 2, 2 with a count of 4 give two units and 3 bytes. SafeCut then
// adjusts the end.
std::u16string SubstringInByte(std::u16string_view self, int byteCount) {
    std::size_t taken = 0;
    for (int bytes = 0; taken < self.size() && bytes + ByteWidth(self[taken]) <= byteCount; ++taken)
        bytes += ByteWidth(self[taken]);
    return std::u16string(self.substr(0, Detail::SafeCut(self, taken)));
}

// Text whose width is within byteCount is returned whole; only longer text is cut.
std::u16string SafeSubstringInByte(std::u16string_view self, int byteCount) {
    return byteCount < GetByteCount(self) ? SubstringInByte(self, byteCount) : std::u16string(self);
}

std::u16string Trim(std::u16string_view self, const std::vector<std::u16string>& trimChars) {
    return TrimBy(self, trimChars, TrimSide::Both);
}
std::u16string TrimEnd(std::u16string_view self, const std::vector<std::u16string>& trimChars) {
    return TrimBy(self, trimChars, TrimSide::End);
}
std::u16string TrimStart(std::u16string_view self, const std::vector<std::u16string>& trimChars) {
    return TrimBy(self, trimChars, TrimSide::Start);
}

// Answers whether value occurs anywhere in self, not whether the two are equal. An empty value is
// found in any text, even an empty one.
bool CompareIgnoreWidthAndCase(std::u16string_view self, std::u16string_view value) {
    if (value.empty()) return true;
    if (self.empty()) return false;
    // Width and case are folded away first; the remaining tertiary differences (hiragana against katakana) and the
    // accents stay significant.
    const auto collator = MakeCollator(icu::Collator::TERTIARY);
    UErrorCode status = U_ZERO_ERROR;
    // Both sides must be folded the same way, or a full-width letter in one would not meet its
    // ordinary form in the other.
    const icu::UnicodeString text = FoldWidthAndCase(self);
    // The search works with the collator without owning it, so the collator is declared first and
    // outlives it.
    icu::StringSearch search(FoldWidthAndCase(value), text, static_cast<icu::RuleBasedCollator*>(collator.get()),
                             nullptr, status);
    if (U_FAILURE(status)) throw std::runtime_error("text search unavailable");
    return search.first(status) != USEARCH_DONE;
}

// Compares unit by unit, with no regard to culture. An empty entry is found at the start of any
// text, so it makes the answer true.
bool IncludeAny(std::u16string_view self, const std::vector<std::u16string>& list) {
    return IListExt::Any(list, [&](const std::u16string& s) { return self.find(s) != std::u16string_view::npos; });
}

// Counts without overlap, going on behind each hit: "aa" occurs twice in "aaaa", at 0 and 2. Empty
// search text throws.
int CountString(std::u16string_view self, std::u16string_view str) {
    RequireSearchText(str);
    int count = 0;
    for (std::size_t at = Detail::FindWhole(self, str); at != std::u16string_view::npos;
         at = Detail::FindWhole(self, str, at + str.size()))
        ++count;
    return count;
}

// Removes from the front: "a-b-c" with "-" and 1 gives "ab-c".
std::u16string Reduce(std::u16string_view self, std::u16string_view str, int remainCount) {
    return RemoveOccurrences(self, str, remainCount, false);
}

// Removes from the back: "a-b-c" with "-" and 1 gives "a-bc".
std::u16string LastReduce(std::u16string_view self, std::u16string_view str, int remainCount) {
    return RemoveOccurrences(self, str, remainCount, true);
}

// Cuts the text into pieces of count units, the last taking what is left: "abcde" with 2 gives
// "ab", "cd" and "e". A count of zero or less gives no pieces.
std::vector<std::u16string> SubstringAtCount(std::u16string_view self, int count) {
    std::vector<std::u16string> pieces;
    if (count <= 0) return pieces;
    while (!self.empty()) {
        // A piece that would end inside a surrogate pair ends before it; a one-unit piece takes the whole pair.
        std::size_t length = Detail::SafeCut(self, static_cast<std::size_t>(count));
        // Without this a count of 1 in front of a pair would take nothing and the loop would not
        // end.
        if (length == 0) length = 2;
        pieces.emplace_back(self.substr(0, length));
        self.remove_prefix(length);
    }
    return pieces;
}

// Removes only the last occurrence, so "a.b.c" with "." gives "a.bc"; a value that does not occur
// throws instead of returning the text unchanged.
std::u16string RemoveAtLast(std::u16string_view self, std::u16string_view value) {
    const std::size_t at = Detail::RFindWhole(self, value);
    if (at == std::u16string_view::npos) throw std::out_of_range("The value does not occur in the text.");
    std::u16string out(self);
    out.erase(at, value.size());
    return out;
}

// Compares only the shorter length, so the order of the arguments does not matter: "ab" and "abc"
// answer true either way round, and so does an empty text with anything.
bool HasStartsWith(std::u16string_view a, std::u16string_view b) noexcept {
    const std::size_t n = std::min(a.size(), b.size());
    return a.substr(0, n) == b.substr(0, n);
}

// The same comparison from the back: true when either text ends with the other.
bool HasEndsWith(std::u16string_view a, std::u16string_view b) noexcept {
    const std::size_t n = std::min(a.size(), b.size());
    return a.substr(a.size() - n) == b.substr(b.size() - n);
}

std::u16string ConcatFormatted(const std::vector<FormatArg>& items, std::u16string_view separator,
                               std::u16string_view format, const Culture* provider) {
    // There is no first item to start from, so an empty list is an error rather than an empty
    // text.
    if (items.empty()) throw Engine::InvalidOperationError("Sequence contains no elements");
    // A null provider means the current culture.
    const Culture& culture = provider ? *provider : Culture::Current();
    std::u16string out = items.front().ToText(culture, format);
    for (std::size_t i = 1; i < items.size(); ++i)
        out += std::u16string(separator) + items[i].ToText(culture, format);
    return out;
}

// The text goes in as an argument, not as part of the format string. The color is placed in the
// tag as given, without a check.
std::u16string Coloring(std::u16string_view str, std::u16string_view color) {
    return FormatWith(u"<color={0}>{1}</color>", {color, str});
}
std::u16string Red(std::u16string_view str) {
    return Coloring(str, u"red");
}
std::u16string Green(std::u16string_view str) {
    return Coloring(str, u"green");
}
std::u16string Blue(std::u16string_view str) {
    return Coloring(str, u"blue");
}
// Wraps the text in a size tag; Small, Medium and Large below are this call with fixed sizes.
std::u16string Resize(std::u16string_view str, int size) {
    return FormatWith(u"<size={0}>{1}</size>", {size, str});
}
std::u16string Small(std::u16string_view str) {
    return Resize(str, 9);
}
std::u16string Medium(std::u16string_view str) {
    return Resize(str, 11);
}
std::u16string Large(std::u16string_view str) {
    return Resize(str, 16);
}
std::u16string Bold(std::u16string_view str) {
    return u"<b>" + std::u16string(str) + u"</b>";
}
std::u16string Italic(std::u16string_view str) {
    return u"<i>" + std::u16string(str) + u"</i>";
}

} // namespace StringExt

} // namespace Vantor
