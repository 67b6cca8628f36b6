/*
 * Gathers one locale's number, money and date conventions from ICU when a Culture is constructed,
 * then formats numbers and changes letter case from them. The fields are set in the constructor
 * and only read afterwards, so formatting never queries the locale data for them again. Standard
 * and shortest forms are handed to a NumberFormatter, while custom patterns go to ICU decimal
 * formats that each thread builds once and keeps by culture name and pattern. A thread-local
 * pointer names the current culture; Current reads it, and CultureScope sets and restores it.
 */
#include "Scripts/Custom/Extension/Culture.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"
#include "Scripts/Custom/Extension/NumberFormatter.hpp"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

namespace Vantor {

namespace {

// Null while no CultureScope is alive on this thread, and Current then answers with the invariant
// culture. The pointer owns nothing: it refers to the copy held inside a live CultureScope.
thread_local const Culture* currentCulture = nullptr;

std::u16string ToU16(const icu::UnicodeString& s) {
    return std::u16string(s.getBuffer(), static_cast<std::size_t>(s.length()));
}

icu::UnicodeString ToIcu(std::u16string_view s) {
    return icu::UnicodeString(s.data(), static_cast<int32_t>(s.size()));
}

// Numbers are written in ASCII digits in every culture, as the parsers read them.
icu::Locale LatinDigits(const icu::Locale& locale) {
    icu::Locale latin(locale);
    // When ICU refuses the keyword, the locale is returned as it came rather than half changed.
    UErrorCode status = U_ZERO_ERROR;
    latin.setKeywordValue("numbers", "latn", status);
    return U_FAILURE(status) ? locale : latin;
}

// A decimal format in the culture's symbols, halves rounded away from zero.
std::unique_ptr<icu::DecimalFormat> MakeFormat(const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(LatinDigits(culture.locale()), status);
    // These two come from the culture, not from ICU, so that the invariant culture prints
    // "Infinity" where ICU's English data has a sign.
    symbols->setSymbol(icu::DecimalFormatSymbols::kInfinitySymbol, ToIcu(culture.infinitySymbol()));
    symbols->setSymbol(icu::DecimalFormatSymbols::kNaNSymbol, ToIcu(culture.nanSymbol()));
    auto format = std::make_unique<icu::DecimalFormat>(u"#,##0.###", symbols.release(), status);
    // ICU calls do nothing once the status holds a failure, so this single check covers both the
    // symbols and the format. The format takes ownership of the released symbols.
    if (U_FAILURE(status)) throw std::runtime_error("number format unavailable");
    // ICU rounds halves to even unless told otherwise: 2.5 would become 2 instead of 3.
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    return format;
}

// Gets the locale's short pattern by building its formatter and asking for the pattern text. The
// result is empty when ICU supplies no formatter or one that has no pattern, and both callers turn
// that into their own default.
std::u16string ShortPattern(const icu::Locale& locale, bool date) {
    std::unique_ptr<icu::DateFormat> format(date
                                                ? icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale)
                                                : icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
    if (!simple) return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return ToU16(pattern);
}

// Records each field letter the first time it appears: "dd.MM.yy" gives D, then M, then Y, so
// "DMY". Repeated letters and separators add nothing. A pattern that lacks one of the three fields
// falls back to "MDY".
std::u16string FieldOrder(const icu::Locale& locale) {
    std::u16string order;
    for (const char16_t c : ShortPattern(locale, true)) {
        const char16_t field = c == u'y' ? u'Y' : c == u'M' || c == u'L' ? u'M' : c == u'd' ? u'D' : 0;
        if (field && order.find(field) == std::u16string::npos) order += field;
    }
    return order.size() == 3 ? order : u"MDY";
}

// The first separator between two fields of the locale's short date or time pattern.
std::u16string PatternSeparator(const icu::Locale& locale, bool date, std::u16string_view fallback) {
    const std::u16string text = ShortPattern(locale, date);
    auto isField = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    // Skips anything before the first letter, then the run of letters itself. For "dd.MM.yy" this
    // is index 2, and the loop below collects "." and stops at the next letter. A space or a quote
    // also ends the separator, so "d. M. yyyy" yields "." without the space.
    const std::size_t fieldEnd =
        std::find_if_not(std::find_if(text.begin(), text.end(), isField), text.end(), isField) - text.begin();
    std::u16string separator;
    for (std::size_t i = fieldEnd; i < text.size() && !isField(text[i]) && text[i] != u' ' && text[i] != u'\''; ++i)
        separator += text[i];
    return separator.empty() ? std::u16string(fallback) : separator;
}

// Building a format costs far more than using one, so each thread keeps the formats it has built, by culture and
// format. The cache is bounded: custom patterns may come from anywhere.
icu::DecimalFormat& CachedFormat(const Culture& culture, std::u16string_view key,
                                 const std::function<void(icu::DecimalFormat&)>& configure) {
    thread_local std::map<std::pair<std::string, std::u16string>, std::unique_ptr<icu::DecimalFormat>> cache;
    // Clearing destroys every format this thread has built, so a reference returned earlier must
    // not be kept across another call. Callers use it at once, within one expression.
    if (cache.size() > 256) cache.clear();
    auto& slot = cache[{culture.name(), std::u16string(key)}];
    // The slot is filled only after configure succeeds. If configure throws on a bad pattern, the
    // slot stays null and the next request tries again instead of returning a half-configured
    // format.
    if (!slot) {
        auto format = MakeFormat(culture);
        configure(*format);
        slot = std::move(format);
    }
    return *slot;
}

icu::DecimalFormat& PatternFormat(const Culture& culture, std::u16string_view pattern) {
    return CachedFormat(culture, pattern, [&](icu::DecimalFormat& f) {
        UErrorCode status = U_ZERO_ERROR;
        f.applyPattern(ToIcu(pattern), status);
        // Thrown from inside configure, so it reaches the FormatPattern caller and no format is
        // stored for the pattern.
        if (U_FAILURE(status)) throw FormatError("Format specifier was invalid.");
        // A pattern's comma asks for grouping; the culture says how large the groups are.
        if (f.isGroupingUsed()) {
            f.setGroupingSize(culture.groupSize());
            f.setSecondaryGroupingSize(culture.secondaryGroupSize());
        }
    });
}

// Returns null when ICU fails or yields something other than a DecimalFormat; the constructor then
// keeps its default values. Ownership moves only after the type has been checked, so nothing leaks
// on the failing path.
std::unique_ptr<icu::DecimalFormat> LocaleFormat(const icu::Locale& locale, UNumberFormatStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, style, status));
    if (U_FAILURE(status) || !dynamic_cast<icu::DecimalFormat*>(format.get())) return nullptr;
    return std::unique_ptr<icu::DecimalFormat>(static_cast<icu::DecimalFormat*>(format.release()));
}

// The text before and after the number of a pattern's positive part, its symbols replaced.
std::pair<std::u16string, std::u16string> Affixes(const icu::DecimalFormat& format,
                                                  const icu::DecimalFormatSymbols& symbols) {
    icu::UnicodeString pattern;
    format.toPattern(pattern);
    const std::u16string text = ToU16(pattern);
    const auto isNumber = [](char16_t c) { return c == u'#' || c == u'0' || c == u',' || c == u'.'; };
    // Only the part before ";" counts, as a negative form may follow it. Without a ";" find
    // returns npos, and min turns that into the text's length.
    const std::size_t positiveEnd = std::min(text.find(u';'), text.size());
    const std::size_t first = std::find_if(text.begin(), text.begin() + positiveEnd, isNumber) - text.begin();
    std::size_t last = first;
    for (std::size_t i = first; i < positiveEnd; ++i)
        if (isNumber(text[i])) last = i + 1;
    using S = icu::DecimalFormatSymbols;
    const auto replace = [&](std::u16string_view part) {
        std::u16string out;
        for (std::size_t i = 0; i < part.size(); ++i) {
            // Quotes only mark literal text in a pattern, so they are dropped and what they
            // enclose is kept.
            if (part[i] == u'\'') continue;
            if (part[i] == u'\u00A4') {
                out += ToU16(symbols.getSymbol(S::kCurrencySymbol));
                // A run of currency signs is one placeholder whose length picks the style, so the
                // whole run becomes a single symbol.
                while (i + 1 < part.size() && part[i + 1] == u'\u00A4')
                    ++i;
            } else if (part[i] == u'%') {
                out += ToU16(symbols.getSymbol(S::kPercentSymbol));
            } else {
                out += part[i];
            }
        }
        return out;
    };
    return {replace(std::u16string_view(text).substr(0, first)),
            replace(std::u16string_view(text).substr(last, positiveEnd - last))};
}

// A culture the locale data knows: its language, with its region when one is named. A well-formed tag such as
// "xx-YY" names nothing.
bool IsKnown(const icu::Locale& locale) {
    // Only language and region are compared; a script or keyword in the tag has no say. A tag with
    // no region, such as "de", passes on its language alone.
    const std::string language = locale.getLanguage();
    const std::string country = locale.getCountry();
    if (language.empty()) return false;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i)
        if (language == available[i].getLanguage() && (country.empty() || country == available[i].getCountry()))
            return true;
    return false;
}

void RequireCount(int digits) {
    if (digits < 0) throw std::out_of_range("The digit count must not be negative.");
}

} // namespace

// The empty name stands for the invariant culture. It borrows the en-US locale for casing and ICU
// lookups, and its visible symbols are then fixed by hand so that they do not follow the locale
// data.
Culture::Culture(std::string name) : _name(std::move(name)) {
    UErrorCode status = U_ZERO_ERROR;
    auto locale = std::make_shared<icu::Locale>(icu::Locale::forLanguageTag(_name.empty() ? "en-US" : _name, status));
    // The empty name skips IsKnown, since it is not a tag.
    if (U_FAILURE(status) || locale->isBogus() || (!_name.empty() && !IsKnown(*locale)))
        throw std::invalid_argument("unknown culture: " + _name);
    _locale = std::move(locale);
    const icu::Locale latin = LatinDigits(*_locale);
    const icu::DecimalFormatSymbols symbols(latin, status);
    if (U_FAILURE(status)) throw std::invalid_argument("unknown culture: " + _name);
    using S = icu::DecimalFormatSymbols;
    _decimal = ToU16(symbols.getSymbol(S::kDecimalSeparatorSymbol));
    _group = ToU16(symbols.getSymbol(S::kGroupingSeparatorSymbol));
    _minus = ToU16(symbols.getSymbol(S::kMinusSignSymbol));
    _plus = ToU16(symbols.getSymbol(S::kPlusSignSymbol));
    _infinity = _name.empty() ? u"Infinity" : ToU16(symbols.getSymbol(S::kInfinitySymbol));
    _nan = ToU16(symbols.getSymbol(S::kNaNSymbol));
    _dateSeparator = _name.empty() ? u"/" : PatternSeparator(*_locale, true, u"/");
    _timeSeparator = _name.empty() ? u":" : PatternSeparator(*_locale, false, u":");
    _dateOrder = _name.empty() ? u"MDY" : FieldOrder(*_locale);
    // Returning here leaves the group sizes at 3, the currency digits at 2, and the currency
    // suffix and percent prefix empty, as declared in the class.
    if (_name.empty()) {
        _group = u",", _decimal = u".", _minus = u"-", _plus = u"+", _nan = u"NaN";
        _currencyPrefix = u"\u00A4", _currencyNegativePrefix = u"(\u00A4", _currencyNegativeSuffix = u")";
        _percentSuffix = u" %", _percentNegativePrefix = u"-", _percentNegativeSuffix = u" %";
        return;
    }
    // A locale whose numbers are not grouped keeps the declared sizes of 3 and 3.
    if (const auto number = LocaleFormat(latin, UNUM_DECIMAL); number && number->isGroupingUsed()) {
        _groupSize = std::max(number->getGroupingSize(), 1);
        const int secondary = number->getSecondaryGroupingSize();
        // ICU reports no secondary size when all groups are alike, so the primary one is repeated.
        // A pattern like "#,##,##0.###" gives 3 and 2.
        _secondaryGroupSize = secondary > 0 ? secondary : _groupSize;
    }
    if (const auto currency = LocaleFormat(latin, UNUM_CURRENCY)) {
        std::tie(_currencyPrefix, _currencySuffix) = Affixes(*currency, symbols);
        _currencyDigits = currency->getMaximumFractionDigits();
    }
    // Must come after the minus sign and the currency affixes are set. With "-" and "$" the
    // negative prefix becomes "-$", and the suffix is the same as for positive amounts.
    _currencyNegativePrefix = _minus + _currencyPrefix, _currencyNegativeSuffix = _currencySuffix;
    if (const auto percent = LocaleFormat(latin, UNUM_PERCENT))
        std::tie(_percentPrefix, _percentSuffix) = Affixes(*percent, symbols);
    _percentNegativePrefix = _minus + _percentPrefix, _percentNegativeSuffix = _percentSuffix;
}

// Built on first use and kept until the program ends, so references to it stay valid.
const Culture& Culture::Invariant() {
    static const Culture invariant{std::string()};
    return invariant;
}

Culture Culture::Named(std::string_view name) {
    return Culture(std::string(name));
}

// The reference may point into a CultureScope, so it must not outlive that scope. Copy the Culture
// to keep it longer.
const Culture& Culture::Current() noexcept {
    return currentCulture ? *currentCulture : Invariant();
}

const icu::Locale& Culture::locale() const noexcept {
    return *_locale;
}

std::u16string Culture::FormatStandard(double value, char letter, int digits) const {
    RequireCount(digits);
    return NumberFormatter(*this).Format(value, false, letter, digits);
}

std::u16string Culture::FormatStandard(long long value, char letter, int digits) const {
    RequireCount(digits);
    return NumberFormatter(*this).Format(value, static_cast<int>(sizeof value), letter, digits);
}

std::u16string Culture::FormatStandard(unsigned long long value, char letter, int digits) const {
    RequireCount(digits);
    return NumberFormatter(*this).Format(value, letter, digits);
}

// Throws FormatError when the pattern cannot be applied, before any text is produced.
std::u16string Culture::FormatPattern(double value, std::u16string_view pattern) const {
    icu::UnicodeString out;
    PatternFormat(*this, pattern).format(value, out);
    return ToU16(out);
}

std::u16string Culture::FormatPattern(long long value, std::u16string_view pattern) const {
    icu::UnicodeString out;
    PatternFormat(*this, pattern).format(static_cast<int64_t>(value), out);
    return ToU16(out);
}

std::u16string Culture::FormatPattern(unsigned long long value, std::u16string_view pattern) const {
    icu::UnicodeString out;
    UErrorCode status = U_ZERO_ERROR;
    // Passed to ICU as decimal text because values above 9223372036854775807 do not fit the signed
    // 64-bit overload; 18446744073709551615 keeps all its digits this way.
    const std::string text = std::to_string(value);
    PatternFormat(*this, pattern).format(icu::StringPiece(text.c_str()), out, nullptr, status);
    return ToU16(out);
}

std::u16string Culture::FormatShortest(double value, bool singlePrecision) const {
    return NumberFormatter(*this).Shortest(value, singlePrecision);
}

// The same as format 'D' with no minimum width, so no zeros are padded.
std::u16string Culture::FormatInteger(long long value) const {
    return NumberFormatter(*this).Format(value, static_cast<int>(sizeof value), 'D', 0);
}

std::u16string Culture::ToUpper(std::u16string_view text) const {
    return ToU16(ToIcu(text).toUpper(*_locale));
}

std::u16string Culture::ToLower(std::u16string_view text) const {
    return ToU16(ToIcu(text).toLower(*_locale));
}

// With no break iterator given, ICU finds the words by the locale's own rules. The rest of each
// word is lowercased: "hELLO wORLD" becomes "Hello World".
std::u16string Culture::ToTitleCase(std::u16string_view text) const {
    return ToU16(ToIcu(text).toTitle(nullptr, *_locale));
}

// The pointer is set to the scope's own copy, so the caller's Culture may be a temporary.
CultureScope::CultureScope(const Culture& culture) : _previous(currentCulture), _culture(culture) {
    currentCulture = &_culture;
}

// Scopes must end in the reverse order of their creation and on the thread that made them;
// otherwise the pointer would be set back to a culture that is already gone.
CultureScope::~CultureScope() {
    currentCulture = _previous;
}

} // namespace Vantor
