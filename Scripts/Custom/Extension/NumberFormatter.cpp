/*
 * Turns numbers into text by way of one decimal form, Digits, a run of digits with a scale and a
 * sign. Format picks the source of the digits: the exact expansion of a floating value, its
 * shortest form for R and bare G, or the decimal digits of an integer; X bypasses Digits.
 * FormatDigits then rounds and lays out through Fixed, General or Scientific, and the sign or the
 * culture's affixes go on last. Rounding has to come before Fixed, which cuts without rounding.
 * The culture is held by reference and must outlive the formatter.
 */
#include "Scripts/Custom/Extension/NumberFormatter.hpp"
#include "Scripts/Custom/Extension/FormatError.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vantor {

namespace {

using Digits = NumberFormatter::Digits;

[[noreturn]] void BadSpecifier() {
    throw FormatError("Format specifier was invalid.");
}

void TrimTrailingZeros(Digits& d) {
    // The scale fixes the point, so zeros at the end carry nothing: 1200 is "12" with scale 4. An
    // empty run means zero, and its scale goes back to 0.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// "d.ddde+xx" as written by to_chars in scientific form.
Digits FromScientific(const char* begin, const char* end, bool negative) {
    Digits d;
    d.negative = negative;
    const char* e = std::find(begin, end, 'e');
    for (const char* c = begin; c != e; ++c)
        if (*c != '.') d.digits += *c;
    int exponent = 0;
    // from_chars takes a minus sign but no plus, so a '+' is stepped over first.
    std::from_chars(e + 1 + (e[1] == '+'), end, exponent);
    // to_chars puts one digit before the point and Digits none, hence one more: 1.25e+02 becomes
    // "125" with scale 3.
    d.scale = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// Every double has an exact decimal form of at most 767 significant digits.
Digits ExactDigits(double value) {
    // signbit also sees the sign of -0.0, which a comparison with zero would lose.
    if (value == 0.0) return {{}, 0, std::signbit(value)};
    // One digit, the point, 766 more digits and an exponent such as e-308 take 773 characters at
    // most. Nothing is rounded here, so RoundTo decides on the true value.
    char buffer[800];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 766);
    static_cast<void>(error);
    return FromScientific(buffer, end, std::signbit(value));
}

// Without a precision, to_chars writes the fewest digits that read back as the same value. A float
// must be converted in its own type: 0.1f widened to double would come out as 0.10000000149011612.
Digits ShortestDigits(double value, bool singlePrecision) {
    if (value == 0.0) return {{}, 0, std::signbit(value)};
    char buffer[64];
    const auto end =
        singlePrecision
            ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                            std::chars_format::scientific)
                  .ptr
            : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific).ptr;
    return FromScientific(buffer, end, std::signbit(value));
}

// Also the count of integer digits, which trimming the zeros hides.
Digits IntegerDigits(unsigned long long magnitude, bool negative, int& integerDigits) {
    Digits d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // Counted before the trim: 1200 reports 4 though only "12" is kept. G relies on this to print
    // integers without an exponent.
    integerDigits = magnitude == 0 ? 1 : static_cast<int>(d.digits.size());
    d.scale = magnitude == 0 ? 0 : integerDigits;
    if (magnitude == 0) d.digits.clear();
    TrimTrailingZeros(d);
    return d;
}

// Keeps `count` significant digits (count may be 0 or below), rounding the exact rest half away from zero.
void RoundTo(Digits& d, long long count) {
    if (count >= static_cast<long long>(d.digits.size())) return;
    // The first digit lies below the place next to the last kept one, so the value is under half a
    // unit and becomes zero. The sign stays: -0.004 as F1 gives -0.0.
    if (count < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    // The first dropped digit decides alone. The double 2.675 is really 2.67499..., so F2 gives
    // 2.67.
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        // The carry turns nines into zeros, which are not stored. If no digit is left, the value
        // is a 1 one place higher: 9.96 as F1 goes from "99", scale 1, to "1", scale 2, which is
        // 10.0.
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits = "1";
            d.scale += 1;
            return;
        }
        ++d.digits.back();
    }
    TrimTrailingZeros(d);
}

// Positions on either side of the stored run read as zero, so callers can walk through leading and
// trailing zeros.
char DigitAt(const Digits& d, long long position) {
    return position >= 0 && position < static_cast<long long>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(position)]
               : '0';
}

std::u16string Widen(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

// The precision pads but never cuts: 255 as X4 is 00FF, as X1 still FF.
std::u16string Hex(unsigned long long value, bool upper, int precision) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    std::string text(buffer, end);
    if (upper) std::ranges::transform(text, text.begin(), [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
    std::u16string out;
    if (precision > static_cast<int>(text.size())) out.assign(static_cast<std::size_t>(precision) - text.size(), u'0');
    return out + Widen(text);
}

int DefaultPrecision(char upper, const Culture& culture) {
    switch (upper) {
    case 'C':
        return culture.currencyDecimalDigits();
    case 'E':
        return 6;
    case 'F':
    case 'N':
    case 'P':
        return 2;
    default:
        return 0;
    }
}

} // namespace

bool NumberFormatter::ParseStandard(std::u16string_view format, char& letter, int& precision) {
    if (format.empty()) return false;
    const char16_t c = format[0];
    if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    // -1 means no digit was seen, which tells "N" from "N0".
    long long digits = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < u'0' || format[i] > u'9') return false;
        digits = (digits < 0 ? 0 : digits * 10) + (format[i] - u'0');
        // Tested after each digit, so the total cannot overflow however long the text is. It also
        // throws before a later character could make the text a custom pattern.
        if (digits > MaxPrecision) throw FormatError("Precision cannot be larger than 999999999.");
    }
    letter = static_cast<char>(c);
    precision = static_cast<int>(digits);
    return true;
}

std::u16string NumberFormatter::Format(double value, bool singlePrecision, char letter, int precision) const {
    // Clearing this bit upper-cases an ASCII letter. The given letter is passed on as well,
    // because E prints in its own case.
    const char upper = static_cast<char>(letter & ~0x20);
    if (!std::isfinite(value)) {
        if (std::string_view("CEFGNPR").find(upper) == std::string_view::npos) BadSpecifier();
        return Shortest(value, singlePrecision);
    }
    if (upper == 'R' || (upper == 'G' && precision <= 0)) return Shortest(value, singlePrecision);
    if (upper == 'D' || upper == 'X') BadSpecifier();
    return FormatDigits(ExactDigits(value), letter, precision, false, 0);
}

std::u16string NumberFormatter::Format(long long value, int byteWidth, char letter, int precision) const {
    if ((letter & ~0x20) == 'X') {
        // The mask keeps the bits of the value's own type: -1 with byteWidth 1 is FF. At 64 bits
        // it is skipped, since shifting by the full width is undefined.
        const int bits = std::clamp(byteWidth, 1, 8) * 8;
        const auto raw = static_cast<unsigned long long>(value);
        return Hex(bits == 64 ? raw : raw & ((1ull << bits) - 1), letter == 'X', precision);
    }
    // Negated as unsigned, because the smallest long long has no positive counterpart.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    int integerDigits = 0;
    Digits d = IntegerDigits(magnitude, value < 0, integerDigits);
    return FormatDigits(std::move(d), letter, precision, true, integerDigits);
}

std::u16string NumberFormatter::Format(unsigned long long value, char letter, int precision) const {
    if ((letter & ~0x20) == 'X') return Hex(value, letter == 'X', precision);
    int integerDigits = 0;
    Digits d = IntegerDigits(value, false, integerDigits);
    return FormatDigits(std::move(d), letter, precision, true, integerDigits);
}

std::u16string NumberFormatter::Shortest(double value, bool singlePrecision) const {
    if (std::isnan(value)) return _culture.nanSymbol();
    if (std::isinf(value))
        return value < 0 ? _culture.negativeSign() + _culture.infinitySymbol() : _culture.infinitySymbol();
    const Digits d = ShortestDigits(value, singlePrecision);
    const int precision = singlePrecision ? 7 : 15;
    // The limit for fixed notation is 15 digits (7 for a float), or more if the shortest form is
    // longer. 1e14 has scale 15 and stays fixed, 1e15 has scale 16 and takes an exponent.
    return Signed(d, General(d, std::max(precision, static_cast<int>(d.digits.size()))));
}

std::u16string NumberFormatter::FormatDigits(Digits d, char letter, int precision, bool integral,
                                             int integerDigits) const {
    const char upper = static_cast<char>(letter & ~0x20);
    const int digits = precision >= 0 ? precision : DefaultPrecision(upper, _culture);
    switch (upper) {
    case 'C': {
        // The scale counts the digits before the point, so this sum is how many significant digits
        // to keep: 12.345 with one decimal keeps 2 + 1.
        RoundTo(d, static_cast<long long>(d.scale) + digits);
        std::u16string body = Fixed(d, digits, true);
        return d.negative ? _culture.currencyNegativePrefix() + body + _culture.currencyNegativeSuffix()
                          : _culture.currencyPrefix() + body + _culture.currencySuffix();
    }
    case 'D': {
        if (!integral) BadSpecifier();
        std::u16string body = Fixed(d, 0, false);
        // The padding counts digits only and the sign comes after it: -5 as D3 is -005.
        if (digits > static_cast<int>(body.size()))
            body.insert(0, static_cast<std::size_t>(digits) - body.size(), u'0');
        return Signed(d, std::move(body));
    }
    case 'E':
        // Moving d leaves its negative flag intact, and Signed reads nothing else.
        return Signed(d, Scientific(std::move(d), digits, letter));
    case 'F':
    case 'N':
        RoundTo(d, static_cast<long long>(d.scale) + digits);
        return Signed(d, Fixed(d, digits, upper == 'N'));
    case 'G': {
        // Without a count an integer keeps all its digits and gets no exponent. With one, 12345 as
        // G2 is cut to "12" at scale 5, giving 1.2E+04.
        const int maxDigits = digits > 0 ? digits : integerDigits;
        RoundTo(d, maxDigits);
        return Signed(d, General(d, maxDigits));
    }
    case 'P': {
        // Raising the scale multiplies by 100 before the rounding: 0.1234 as P1 keeps three
        // digits, 12.3. Zero is left out, as a scale of 2 would print it as 00.
        if (!d.digits.empty()) d.scale += 2;
        RoundTo(d, static_cast<long long>(d.scale) + digits);
        std::u16string body = Fixed(d, digits, true);
        return d.negative ? _culture.percentNegativePrefix() + body + _culture.percentNegativeSuffix()
                          : _culture.percentPrefix() + body + _culture.percentSuffix();
    }
    case 'R':
        if (integral) return Signed(d, General(d, integerDigits));
        break;
    default:
        break;
    }
    BadSpecifier();
}

std::u16string NumberFormatter::Fixed(const Digits& d, int fractionDigits, bool grouped) const {
    std::string integer;
    // "12" with scale 4 gives 1200; a scale of 0 or below gives no digit here, hence the single 0.
    for (long long i = 0; i < d.scale; ++i)
        integer += DigitAt(d, i);
    if (integer.empty()) integer = "0";
    std::u16string out;
    if (grouped) {
        const int primary = _culture.groupSize();
        const int secondary = _culture.secondaryGroupSize();
        // Group boundaries counted from the right: first the primary size, then the secondary one again and again.
        std::u16string reversed;
        int inGroup = 0;
        int size = primary;
        for (auto it = integer.rbegin(); it != integer.rend(); ++it) {
            // With sizes 3 and 2, 1234567 becomes 12,34,567. A size of 0 ends the grouping.
            if (size > 0 && inGroup == size) {
                // Appended backwards, because the whole text is turned round at the end.
                reversed.append(_culture.groupSeparator().rbegin(), _culture.groupSeparator().rend());
                inGroup = 0;
                size = secondary;
            }
            reversed += static_cast<char16_t>(*it);
            ++inGroup;
        }
        out.assign(reversed.rbegin(), reversed.rend());
    } else {
        out = Widen(integer);
    }
    if (fractionDigits > 0) {
        out += _culture.decimalSeparator();
        out.reserve(out.size() + static_cast<std::size_t>(fractionDigits));
        // A negative scale starts before the stored digits: 0.05 is "5" with scale -1, so
        // positions -1 and 0 give 0 and 5.
        for (long long i = 0; i < fractionDigits; ++i)
            out += static_cast<char16_t>(DigitAt(d, d.scale + i));
    }
    return out;
}

std::u16string NumberFormatter::General(const Digits& d, int maxDigits) const {
    if (d.digits.empty()) return u"0";
    // 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and takes an exponent.
    if (d.scale > maxDigits || d.scale < -3) {
        std::u16string out(1, static_cast<char16_t>(d.digits[0]));
        if (d.digits.size() > 1) out += _culture.decimalSeparator() + Widen(std::string_view(d.digits).substr(1));
        return out + Exponent(d.scale - 1, 'E', 2);
    }
    std::u16string out = Fixed(d, 0, false);
    const long long fraction = static_cast<long long>(d.digits.size()) - d.scale;
    if (fraction > 0) {
        out += _culture.decimalSeparator();
        for (long long i = 0; i < fraction; ++i)
            out += static_cast<char16_t>(DigitAt(d, d.scale + i));
    }
    return out;
}

std::u16string NumberFormatter::Scientific(Digits d, int precision, char exponentLetter) const {
    RoundTo(d, static_cast<long long>(precision) + 1);
    std::u16string out(1, static_cast<char16_t>(DigitAt(d, 0)));
    if (precision > 0) {
        out += _culture.decimalSeparator();
        for (long long i = 1; i <= precision; ++i)
            out += static_cast<char16_t>(DigitAt(d, i));
    }
    // Read after the rounding, which may raise the scale: 9.96 as E1 is 1.0E+001. Zero has scale 0
    // and would otherwise show exponent -1.
    return out + Exponent(d.digits.empty() ? 0 : d.scale - 1, exponentLetter, 3);
}

std::u16string NumberFormatter::Exponent(int exponent, char letter, int minDigits) const {
    std::u16string out(1, static_cast<char16_t>(letter));
    out += exponent < 0 ? _culture.negativeSign() : _culture.positiveSign();
    const std::string digits = std::to_string(exponent < 0 ? -static_cast<long long>(exponent) : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), u'0');
    return out + Widen(digits);
}

std::u16string NumberFormatter::Signed(const Digits& d, std::u16string body) const {
    return d.negative ? _culture.negativeSign() + body : body;
}

} // namespace Vantor
