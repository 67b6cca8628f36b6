#include "Scripts/Custom/Extension/StringParseExt.hpp"
#include "Scripts/Custom/Extension/Culture.hpp"
#include "Scripts/Custom/Extension/DateTimeExt.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"

#include <unicode/calendar.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Vantor::StringParseExt {

namespace {

enum class Outcome { Ok, Format, Overflow };

// The white space a number may carry around it: tab to carriage return and the space.
bool NumberSpace(char16_t c) noexcept {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

std::u16string_view TrimNumber(std::u16string_view s) noexcept {
    while (!s.empty() && NumberSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && NumberSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool EatPrefix(std::u16string_view& s, std::u16string_view prefix) noexcept {
    if (prefix.empty() || !s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// The culture's group separator; where that is a no-break space, an ordinary space as well, as people type it.
bool EatGroupSeparator(std::u16string_view& s, const Culture& culture) noexcept {
    if (EatPrefix(s, culture.groupSeparator())) return true;
    const std::u16string& group = culture.groupSeparator();
    return (group == u"\u00A0" || group == u"\u202F") && EatPrefix(s, u" ");
}

// A leading sign in the culture's symbols or ASCII; answers whether it was negative.
bool EatSign(std::u16string_view& s, const Culture& culture) noexcept {
    if (EatPrefix(s, culture.negativeSign()) || EatPrefix(s, u"-")) return true;
    if (!EatPrefix(s, culture.positiveSign())) EatPrefix(s, u"+");
    return false;
}

template <class T>
Outcome ParseInteger(std::u16string_view s, T& out) noexcept {
    s = TrimNumber(s);
    const bool negative = EatSign(s, Culture::Current());
    if (s.empty()) return Outcome::Format;
    using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (const char16_t c : s) {
        if (c < u'0' || c > u'9') return Outcome::Format;
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - (c - u'0')) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    if (overflow) return Outcome::Overflow;
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(-(std::numeric_limits<T>::min() + 1)) + 1
                                         : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > limit && !(negative && magnitude == 0)) return Outcome::Overflow;
    if constexpr (std::is_signed_v<T>) {
        out = static_cast<T>(negative ? static_cast<Wide>(0 - magnitude) : static_cast<Wide>(magnitude));
    } else {
        if (negative && magnitude != 0) return Outcome::Overflow;
        out = static_cast<T>(magnitude);
    }
    return Outcome::Ok;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (u_foldCase(a[i], U_FOLD_CASE_DEFAULT) != u_foldCase(b[i], U_FOLD_CASE_DEFAULT)) return false;
    return true;
}

template <class T>
Outcome ParseFloat(std::u16string_view s, T& out) noexcept {
    const Culture& culture = Culture::Current();
    s = TrimNumber(s);
    const bool negative = EatSign(s, culture);
    // "-NaN" is NaN as well.
    for (const auto& nan : {std::u16string_view(culture.nanSymbol()), std::u16string_view(u"NaN")})
        if (EqualsIgnoringCase(s, nan)) return out = std::numeric_limits<T>::quiet_NaN(), Outcome::Ok;
    for (const auto& inf : {std::u16string_view(culture.infinitySymbol()), std::u16string_view(u"Infinity"),
                            std::u16string_view(u"\u221E")})
        if (EqualsIgnoringCase(s, inf)) {
            out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
            return Outcome::Ok;
        }
    std::string ascii = negative ? "-" : "";
    bool digits = false, point = false;
    while (!s.empty()) {
        const char16_t c = s.front();
        if (c >= u'0' && c <= u'9') {
            ascii += static_cast<char>(c);
            digits = true;
            s.remove_prefix(1);
        } else if (!point && EatPrefix(s, culture.decimalSeparator())) {
            ascii += '.';
            point = true;
        } else if (!point && digits && EatGroupSeparator(s, culture)) {
        } else {
            break;
        }
    }
    if (!digits) return Outcome::Format;
    if (!s.empty() && (s.front() == u'e' || s.front() == u'E')) {
        ascii += 'e';
        s.remove_prefix(1);
        if (EatPrefix(s, culture.negativeSign()) || EatPrefix(s, u"-"))
            ascii += '-';
        else if (!EatPrefix(s, culture.positiveSign()))
            EatPrefix(s, u"+");
        bool exponentDigits = false;
        while (!s.empty() && s.front() >= u'0' && s.front() <= u'9') {
            ascii += static_cast<char>(s.front());
            s.remove_prefix(1);
            exponentDigits = true;
        }
        if (!exponentDigits) return Outcome::Format;
    }
    if (!s.empty()) return Outcome::Format;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), out);
    if (end != ascii.data() + ascii.size()) return Outcome::Format;
    // Too large a magnitude reads as infinity and too small as zero, not as a failure.
    if (error == std::errc::result_out_of_range) {
        const bool huge = ascii.find("e-") == std::string::npos;
        out = huge ? (negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity())
                   : (negative ? -T{0} : T{0});
    }
    return Outcome::Ok;
}

Outcome Parse(std::u16string_view s, std::int8_t& out) noexcept {
    return ParseInteger(s, out);
}
Outcome Parse(std::u16string_view s, std::uint8_t& out) noexcept {
    return ParseInteger(s, out);
}
Outcome Parse(std::u16string_view s, std::int16_t& out) noexcept {
    return ParseInteger(s, out);
}
Outcome Parse(std::u16string_view s, std::uint16_t& out) noexcept {
    return ParseInteger(s, out);
}
Outcome Parse(std::u16string_view s, std::int32_t& out) noexcept {
    return ParseInteger(s, out);
}
Outcome Parse(std::u16string_view s, std::uint32_t& out) noexcept {
    return ParseInteger(s, out);
}
Outcome Parse(std::u16string_view s, std::int64_t& out) noexcept {
    return ParseInteger(s, out);
}
Outcome Parse(std::u16string_view s, std::uint64_t& out) noexcept {
    return ParseInteger(s, out);
}
Outcome Parse(std::u16string_view s, float& out) noexcept {
    return ParseFloat(s, out);
}
Outcome Parse(std::u16string_view s, double& out) noexcept {
    return ParseFloat(s, out);
}

Outcome Parse(std::u16string_view s, Decimal& out) noexcept {
    const Culture& culture = Culture::Current();
    s = TrimNumber(s);
    Decimal value;
    value.negative = EatSign(s, culture);
    bool digits = false, point = false, full = false;
    int roundDigit = -1;
    while (!s.empty()) {
        const char16_t c = s.front();
        if (c >= u'0' && c <= u'9') {
            s.remove_prefix(1);
            digits = true;
            const unsigned d = static_cast<unsigned>(c - u'0');
            const bool fits = !full && value.mantissa <= (Decimal::MaxMantissa - d) / 10 &&
                              (!point || value.scale < Decimal::MaxScale);
            if (fits) {
                value.mantissa = value.mantissa * 10 + d;
                if (point) ++value.scale;
            } else if (!point) {
                return Outcome::Overflow;
            } else {
                if (roundDigit < 0) roundDigit = static_cast<int>(d);
                full = true;
            }
        } else if (!point && EatPrefix(s, culture.decimalSeparator())) {
            point = true;
        } else if (!point && digits && EatGroupSeparator(s, culture)) {
        } else {
            return Outcome::Format;
        }
    }
    if (!digits) return Outcome::Format;
    if (roundDigit >= 5) {
        // Rounding up past the largest mantissa gives up one fraction digit instead: below the decimal maximum
        // the value still fits with one place less.
        if (value.mantissa == Decimal::MaxMantissa) {
            if (value.scale == 0) return Outcome::Overflow;
            const unsigned last = static_cast<unsigned>(value.mantissa % 10);
            value.mantissa /= 10;
            --value.scale;
            if (last >= 5) ++value.mantissa;
        } else {
            ++value.mantissa;
        }
    }
    out = value;
    return Outcome::Ok;
}

// Up to `maxDigits` ASCII digits; none read is a failure.
bool EatNumber(std::u16string_view& s, int maxDigits, int& value, int& digits) noexcept {
    value = 0;
    digits = 0;
    while (!s.empty() && digits < maxDigits && s.front() >= u'0' && s.front() <= u'9') {
        value = value * 10 + (s.front() - u'0');
        s.remove_prefix(1);
        ++digits;
    }
    return digits > 0;
}

// The default time zone's offset from UTC at a UTC instant, in ticks.
std::int64_t LocalOffset(std::int64_t utcTicks) noexcept {
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    const double unixMilliseconds =
        static_cast<double>((utcTicks - DateTimeExt::UNIX_EPOCH.ticks) / (DateTime::TicksPerSecond / 1000));
    zone->getOffset(unixMilliseconds, false, raw, dst, status);
    return U_SUCCESS(status) ? (std::int64_t{raw} + dst) * 10'000 : 0;
}

// The local date of today, for a text that gives only a time of day.
void Today(int& year, int& month, int& day) noexcept {
    const auto utc = static_cast<std::int64_t>(icu::Calendar::getNow()) * (DateTime::TicksPerSecond / 1000) +
                     DateTimeExt::UNIX_EPOCH.ticks;
    const DateTime local{utc + LocalOffset(utc), DateTimeKind::Local};
    year = local.Year(), month = local.Month(), day = local.Day();
}

// H:mm, H:mm:ss or H:mm:ss.fffffff; answers the time of day in ticks.
bool EatTime(std::u16string_view& s, const Culture& culture, std::int64_t& ticks) noexcept {
    int hour = 0, minute = 0, second = 0, width = 0;
    const auto eatColon = [&] { return EatPrefix(s, culture.timeSeparator()) || EatPrefix(s, u":"); };
    if (!EatNumber(s, 2, hour, width) || !eatColon() || !EatNumber(s, 2, minute, width) || width != 2) return false;
    std::int64_t fraction = 0;
    if (!s.empty() && (s.front() == u':' || s.starts_with(culture.timeSeparator()))) {
        if (!eatColon() || !EatNumber(s, 2, second, width) || width != 2) return false;
        if (EatPrefix(s, u".") || EatPrefix(s, culture.decimalSeparator())) {
            // Seven digits are ticks; further ones are finer than a tick and are dropped.
            std::int64_t scale = DateTime::TicksPerSecond;
            int digits = 0;
            for (; !s.empty() && s.front() >= u'0' && s.front() <= u'9'; s.remove_prefix(1), ++digits)
                if (scale > 1) fraction += (s.front() - u'0') * (scale /= 10);
            if (digits == 0) return false;
        }
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
    ticks = ((hour * 60LL + minute) * 60 + second) * DateTime::TicksPerSecond + fraction;
    return true;
}

// "Z" or an offset "+hh:mm", "-hhmm", "+hh"; answers the offset from UTC in ticks.
bool EatZone(std::u16string_view& s, std::optional<std::int64_t>& offset) noexcept {
    if (s.empty()) return true;
    if (s.front() == u'Z' || s.front() == u'z') {
        s.remove_prefix(1);
        offset = 0;
        return true;
    }
    if (s.front() != u'+' && s.front() != u'-') return false;
    const bool negative = s.front() == u'-';
    s.remove_prefix(1);
    int hours = 0, minutes = 0, width = 0;
    if (!EatNumber(s, 2, hours, width) || width != 2) return false;
    EatPrefix(s, u":");
    if (!s.empty() && (!EatNumber(s, 2, minutes, width) || width != 2)) return false;
    if (hours > 14 || minutes > 59) return false;
    const std::int64_t ticks = (hours * 60LL + minutes) * 60 * DateTime::TicksPerSecond;
    offset = negative ? -ticks : ticks;
    return true;
}

// A date in the culture's order, or year first with four digits; a time alone stands for today.
bool EatDate(std::u16string_view& s, const Culture& culture, int& year, int& month, int& day) noexcept {
    int parts[3], widths[3];
    std::u16string_view separator;
    for (int i = 0; i < 3; ++i) {
        if (!EatNumber(s, 4, parts[i], widths[i])) return false;
        if (i == 2) break;
        if (separator.empty()) {
            for (std::u16string_view candidate :
                 {std::u16string_view(culture.dateSeparator()), std::u16string_view(u"/"), std::u16string_view(u"-"),
                  std::u16string_view(u".")})
                if (!candidate.empty() && s.starts_with(candidate)) {
                    separator = candidate;
                    break;
                }
        }
        if (!EatPrefix(s, separator)) return false;
    }
    const std::u16string_view order = widths[0] == 4 ? std::u16string_view(u"YMD") : culture.dateFieldOrder();
    int yearWidth = 0;
    for (int i = 0; i < 3; ++i) {
        if (order[i] == u'Y')
            year = parts[i], yearWidth = widths[i];
        else if (order[i] == u'M')
            month = parts[i];
        else
            day = parts[i];
    }
    // Two-digit years fall in 1950..2049.
    if (yearWidth <= 2) year += year < 50 ? 2000 : 1900;
    return true;
}

bool StartsWithTime(std::u16string_view s, const Culture& culture) noexcept {
    std::size_t digits = 0;
    while (digits < s.size() && digits < 3 && s[digits] >= u'0' && s[digits] <= u'9')
        ++digits;
    const std::u16string_view rest = s.substr(digits);
    return digits >= 1 && digits <= 2 && (rest.starts_with(u":") || rest.starts_with(culture.timeSeparator()));
}

Outcome Parse(std::u16string_view s, DateTime& out) noexcept {
    const Culture& culture = Culture::Current();
    s = TrimNumber(s);
    int year = 0, month = 0, day = 0;
    std::int64_t time = 0;
    std::optional<std::int64_t> offset;
    if (StartsWithTime(s, culture)) {
        if (!EatTime(s, culture, time) || !EatZone(s, offset)) return Outcome::Format;
        Today(year, month, day);
    } else {
        if (!EatDate(s, culture, year, month, day)) return Outcome::Format;
        if (!s.empty()) {
            if (s.front() != u'T' && !NumberSpace(s.front())) return Outcome::Format;
            s.remove_prefix(1);
            s = TrimNumber(s);
            if (!EatTime(s, culture, time) || !EatZone(s, offset)) return Outcome::Format;
        }
    }
    if (!s.empty()) return Outcome::Format;
    try {
        const DateTime date = DateTime::FromParts(year, month, day);
        if (!offset) {
            out = DateTime::FromTicks(date.ticks + time);
        } else {
            // A text that names its zone gives the same instant in local time, as the platform does.
            const std::int64_t utc = date.ticks + time - *offset;
            out = DateTime::FromTicks(utc + LocalOffset(utc), DateTimeKind::Local);
        }
    } catch (const std::out_of_range&) {
        return Outcome::Format;
    }
    return Outcome::Ok;
}

Outcome Parse(std::u16string_view s, bool& out) noexcept {
    while (!s.empty() && (u_isUWhiteSpace(s.front()) || s.front() == 0))
        s.remove_prefix(1);
    while (!s.empty() && (u_isUWhiteSpace(s.back()) || s.back() == 0))
        s.remove_suffix(1);
    if (EqualsIgnoringCase(s, u"true")) return out = true, Outcome::Ok;
    if (EqualsIgnoringCase(s, u"false")) return out = false, Outcome::Ok;
    return Outcome::Format;
}

Outcome Parse(std::u16string_view s, char16_t& out) noexcept {
    if (s.size() != 1) return Outcome::Format;
    out = s[0];
    return Outcome::Ok;
}

template <class T>
T Raising(std::u16string_view s) {
    T value{};
    switch (Parse(s, value)) {
    case Outcome::Ok:
        return value;
    case Outcome::Overflow:
        throw std::overflow_error("Value was either too large or too small for the type.");
    default:
        throw FormatError("The input string was not in a correct format.");
    }
}

template <class T>
std::optional<T> OrNull(std::u16string_view s) noexcept {
    T value{};
    if (Parse(s, value) != Outcome::Ok) return std::nullopt;
    return value;
}

} // namespace

#define VANTOR_PARSE_FORMS(Name, Type)                                                                                 \
    Type To##Name(std::u16string_view s) {                                                                             \
        return Raising<Type>(s);                                                                                       \
    }                                                                                                                  \
    std::optional<Type> To##Name##OrNull(std::u16string_view s) noexcept {                                             \
        return OrNull<Type>(s);                                                                                        \
    }                                                                                                                  \
    Type To##Name##OrDefault(std::u16string_view s, Type defaultValue) noexcept {                                      \
        return OrNull<Type>(s).value_or(defaultValue);                                                                 \
    }                                                                                                                  \
    bool Is##Name(std::u16string_view s) noexcept {                                                                    \
        return OrNull<Type>(s).has_value();                                                                            \
    }

VANTOR_PARSE_TYPES(VANTOR_PARSE_FORMS)

#undef VANTOR_PARSE_FORMS

std::int32_t ToIntReplaceString(std::u16string_view s) {
    std::u16string digits;
    for (const char16_t c : s)
        if (c >= u'0' && c <= u'9') digits += c;
    return Raising<std::int32_t>(digits);
}

} // namespace Vantor::StringParseExt
