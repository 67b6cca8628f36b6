#pragma once
// Culture: the number symbols, casing and comparison rules of one locale, from ICU; invariant by default.
// The current culture belongs to the calling thread; set it with CultureScope.

#include <unicode/locid.h>

#include <memory>
#include <string>
#include <string_view>

namespace Vantor {

class Culture {
public:
    // Invariant: "." decimal point, "," groups of three, "Infinity" and "NaN".
    static const Culture& Invariant();
    // A culture by its language tag ("en-US", "de-DE", "ja-JP"); a malformed tag raises std::invalid_argument.
    static Culture Named(std::string_view name);
    static const Culture& Current() noexcept;

    const std::string& name() const noexcept { return _name; }
    const icu::Locale& locale() const noexcept;
    bool invariant() const noexcept { return _name.empty(); }

    const std::u16string& decimalSeparator() const noexcept { return _decimal; }
    const std::u16string& groupSeparator() const noexcept { return _group; }
    const std::u16string& negativeSign() const noexcept { return _minus; }
    const std::u16string& positiveSign() const noexcept { return _plus; }
    const std::u16string& infinitySymbol() const noexcept { return _infinity; }
    const std::u16string& nanSymbol() const noexcept { return _nan; }
    // The separators that "/" and ":" stand for in custom date and time patterns.
    const std::u16string& dateSeparator() const noexcept { return _dateSeparator; }
    const std::u16string& timeSeparator() const noexcept { return _timeSeparator; }
    // The order of year, month and day in the culture's short dates: "MDY", "DMY" or "YMD".
    const std::u16string& dateFieldOrder() const noexcept { return _dateOrder; }
    // Digits are grouped from the decimal point: first groupSize digits, then secondaryGroupSize at a time
    // (3 and 3 mostly, 3 and 2 in India).
    int groupSize() const noexcept { return _groupSize; }
    int secondaryGroupSize() const noexcept { return _secondaryGroupSize; }
    // What surrounds an amount of money and a percentage; the negative forms carry the sign.
    const std::u16string& currencyPrefix() const noexcept { return _currencyPrefix; }
    const std::u16string& currencySuffix() const noexcept { return _currencySuffix; }
    const std::u16string& currencyNegativePrefix() const noexcept { return _currencyNegativePrefix; }
    const std::u16string& currencyNegativeSuffix() const noexcept { return _currencyNegativeSuffix; }
    int currencyDecimalDigits() const noexcept { return _currencyDigits; }
    const std::u16string& percentPrefix() const noexcept { return _percentPrefix; }
    const std::u16string& percentSuffix() const noexcept { return _percentSuffix; }
    const std::u16string& percentNegativePrefix() const noexcept { return _percentNegativePrefix; }
    const std::u16string& percentNegativeSuffix() const noexcept { return _percentNegativeSuffix; }

    // Standard numeric formats ('N' grouped, 'F' fixed, 'D' zero-padded integers, and the rest of the standard
    // set) with a digit count. A negative count raises std::out_of_range. Halves round away from zero.
    std::u16string FormatStandard(double value, char letter, int digits) const;
    std::u16string FormatStandard(long long value, char letter, int digits) const;
    std::u16string FormatStandard(unsigned long long value, char letter, int digits) const;
    // A custom numeric pattern such as "#,##0" in this culture's symbols and group sizes; a pattern that cannot be
    // read raises FormatError. Integers keep every digit.
    std::u16string FormatPattern(double value, std::u16string_view pattern) const;
    std::u16string FormatPattern(long long value, std::u16string_view pattern) const;
    std::u16string FormatPattern(unsigned long long value, std::u16string_view pattern) const;
    // The shortest text that reads back as the same value, in this culture's symbols.
    std::u16string FormatShortest(double value, bool singlePrecision) const;
    std::u16string FormatInteger(long long value) const;

    std::u16string ToUpper(std::u16string_view text) const;
    std::u16string ToLower(std::u16string_view text) const;
    std::u16string ToTitleCase(std::u16string_view text) const;

private:
    explicit Culture(std::string name);
    friend class CultureScope;

    std::string _name;
    std::shared_ptr<const icu::Locale> _locale;
    std::u16string _decimal, _group, _minus, _plus, _infinity, _nan, _dateSeparator, _timeSeparator, _dateOrder;
    int _groupSize = 3, _secondaryGroupSize = 3, _currencyDigits = 2;
    std::u16string _currencyPrefix, _currencySuffix, _currencyNegativePrefix, _currencyNegativeSuffix;
    std::u16string _percentPrefix, _percentSuffix, _percentNegativePrefix, _percentNegativeSuffix;
};

} // namespace Vantor
