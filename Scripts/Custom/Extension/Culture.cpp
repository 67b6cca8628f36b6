#include "Scripts/Custom/Extension/Culture.hpp"
#include "Scripts/Custom/Extension/CultureScope.hpp"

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

namespace Vantor {

namespace {

thread_local const Culture* currentCulture = nullptr;

std::u16string ToU16(const icu::UnicodeString& s) {
    return std::u16string(s.getBuffer(), static_cast<std::size_t>(s.length()));
}

icu::UnicodeString ToIcu(std::u16string_view s) {
    return icu::UnicodeString(s.data(), static_cast<int32_t>(s.size()));
}

// A decimal format in the culture's symbols, halves rounded away from zero.
std::unique_ptr<icu::DecimalFormat> MakeFormat(const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(culture.locale(), status);
    symbols->setSymbol(icu::DecimalFormatSymbols::kInfinitySymbol, ToIcu(culture.infinitySymbol()));
    symbols->setSymbol(icu::DecimalFormatSymbols::kNaNSymbol, ToIcu(culture.nanSymbol()));
    auto format = std::make_unique<icu::DecimalFormat>(u"#,##0.###", symbols.release(), status);
    if (U_FAILURE(status)) throw std::runtime_error("number format unavailable");
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    return format;
}

void Configure(icu::DecimalFormat& format, char letter, int digits) {
    if (digits < 0) throw std::invalid_argument("digit count must not be negative");
    switch (letter) {
    case 'N':
    case 'n':
    case 'F':
    case 'f':
        format.setGroupingUsed(letter == 'N' || letter == 'n');
        format.setMinimumFractionDigits(digits);
        format.setMaximumFractionDigits(digits);
        break;
    case 'D':
    case 'd':
        format.setGroupingUsed(false);
        format.setMinimumIntegerDigits(digits);
        format.setMaximumFractionDigits(0);
        break;
    default:
        throw std::invalid_argument("unsupported numeric format");
    }
}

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
    if (cache.size() > 256) cache.clear();
    auto& slot = cache[{culture.name(), std::u16string(key)}];
    if (!slot) {
        auto format = MakeFormat(culture);
        configure(*format);
        slot = std::move(format);
    }
    return *slot;
}

icu::DecimalFormat& StandardFormat(const Culture& culture, char letter, int digits) {
    const std::u16string key = {u'S', static_cast<char16_t>(letter), static_cast<char16_t>(digits)};
    return CachedFormat(culture, key, [&](icu::DecimalFormat& f) { Configure(f, letter, digits); });
}

} // namespace

Culture::Culture(std::string name) : _name(std::move(name)) {
    UErrorCode status = U_ZERO_ERROR;
    auto locale = std::make_shared<icu::Locale>(icu::Locale::forLanguageTag(_name.empty() ? "en-US" : _name, status));
    if (U_FAILURE(status) || locale->isBogus() || (!_name.empty() && std::string(locale->getLanguage()).empty()))
        throw std::invalid_argument("unknown culture: " + _name);
    _locale = std::move(locale);
    const icu::DecimalFormatSymbols symbols(*_locale, status);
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
    if (_name.empty()) _group = u",", _decimal = u".", _minus = u"-", _plus = u"+", _nan = u"NaN";
}

const Culture& Culture::Invariant() {
    static const Culture invariant{std::string()};
    return invariant;
}

Culture Culture::Named(std::string_view name) {
    return Culture(std::string(name));
}

const Culture& Culture::Current() noexcept {
    return currentCulture ? *currentCulture : Invariant();
}

const icu::Locale& Culture::locale() const noexcept {
    return *_locale;
}

std::u16string Culture::FormatStandard(double value, char letter, int digits) const {
    icu::UnicodeString out;
    StandardFormat(*this, letter, digits).format(value, out);
    return ToU16(out);
}

std::u16string Culture::FormatStandard(long long value, char letter, int digits) const {
    icu::UnicodeString out;
    StandardFormat(*this, letter, digits).format(static_cast<int64_t>(value), out);
    return ToU16(out);
}

std::u16string Culture::FormatStandard(unsigned long long value, char letter, int digits) const {
    icu::UnicodeString out;
    UErrorCode status = U_ZERO_ERROR;
    const std::string text = std::to_string(value);
    StandardFormat(*this, letter, digits).format(icu::StringPiece(text.c_str()), out, nullptr, status);
    return ToU16(out);
}

std::u16string Culture::FormatPattern(double value, std::u16string_view pattern) const {
    const std::u16string key = u"P" + std::u16string(pattern);
    icu::DecimalFormat& format = CachedFormat(*this, key, [&](icu::DecimalFormat& f) {
        UErrorCode status = U_ZERO_ERROR;
        f.applyPattern(ToIcu(pattern), status);
        if (U_FAILURE(status)) throw std::invalid_argument("invalid numeric pattern");
    });
    icu::UnicodeString out;
    format.format(value, out);
    return ToU16(out);
}

std::u16string Culture::FormatShortest(double value, bool singlePrecision) const {
    if (std::isnan(value)) return _nan;
    if (std::isinf(value)) return value < 0 ? _minus + _infinity : _infinity;
    char buffer[64];
    const auto end = singlePrecision ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr
                                     : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::u16string out;
    for (const char* c = buffer; c != end; ++c) {
        if (*c == '.')
            out += _decimal;
        else if (*c == '-')
            out += _minus;
        else if (*c == 'e')
            out += u'E';
        else
            out += static_cast<char16_t>(*c);
    }
    return out;
}

std::u16string Culture::FormatInteger(long long value) const {
    const std::string digits = std::to_string(value);
    std::u16string out = value < 0 ? _minus : std::u16string();
    for (char c : digits)
        if (c != '-') out += static_cast<char16_t>(c);
    return out;
}

std::u16string Culture::ToUpper(std::u16string_view text) const {
    return ToU16(ToIcu(text).toUpper(*_locale));
}

std::u16string Culture::ToLower(std::u16string_view text) const {
    return ToU16(ToIcu(text).toLower(*_locale));
}

std::u16string Culture::ToTitleCase(std::u16string_view text) const {
    return ToU16(ToIcu(text).toTitle(nullptr, *_locale));
}

CultureScope::CultureScope(const Culture& culture) : _previous(currentCulture), _culture(culture) {
    currentCulture = &_culture;
}

CultureScope::~CultureScope() {
    currentCulture = _previous;
}

} // namespace Vantor
