#pragma once
// NumberFormatter: the standard numeric formats (C, D, E, F, G, N, P, R, X and their lower-case forms, each with
// an optional digit count) of integers and floating-point values in one culture's symbols and group sizes.

#include "Scripts/Custom/Extension/Culture.hpp"

#include <string>
#include <string_view>

namespace Vantor {

class NumberFormatter {
public:
    // The largest digit count a standard format takes.
    static constexpr int MaxPrecision = 999'999'999;

    explicit NumberFormatter(const Culture& culture) noexcept : _culture(culture) {}

    // A letter and an optional digit count ("N2", "x8", "G"); false for anything else, which is a custom pattern.
    // A count above MaxPrecision raises FormatError.
    static bool ParseStandard(std::u16string_view format, char& letter, int& precision);

    // precision -1 stands for the format's own default. A letter the value's kind cannot take ('D' or 'X' of a
    // floating value, an unknown letter) raises FormatError. Halves round away from zero, on the exact value.
    std::u16string Format(double value, bool singlePrecision, char letter, int precision) const;
    // byteWidth is the size of the integer's own type, which 'X' shows in two's complement.
    std::u16string Format(long long value, int byteWidth, char letter, int precision) const;
    std::u16string Format(unsigned long long value, char letter, int precision) const;

    // The shortest text that reads back as the same value, in exponent form only for very large and very small
    // magnitudes ("100000", "1E+15", "0.0001", "1E-05").
    std::u16string Shortest(double value, bool singlePrecision) const;

    // Digits of a value: value = 0.digits x 10^scale, without leading or trailing zeros (empty for zero).
    struct Digits {
        std::string digits;
        int scale = 0;
        bool negative = false;
    };

private:
    std::u16string FormatDigits(Digits digits, char letter, int precision, bool integral, int integerDigits) const;
    std::u16string Fixed(const Digits& d, int fractionDigits, bool grouped) const;
    std::u16string General(const Digits& d, int maxDigits) const;
    std::u16string Scientific(Digits d, int precision, char exponentLetter) const;
    std::u16string Exponent(int exponent, char letter, int minDigits) const;
    std::u16string Signed(const Digits& d, std::u16string body) const;

    const Culture& _culture;
};

} // namespace Vantor
