#pragma once
// Decimal: an exact decimal number, a 96-bit unsigned mantissa with a sign and a power-of-ten scale of 0 to 28,
// as texts parse into it; equal values compare equal whatever their scale (1.50 == 1.5).

#include <cstdint>

namespace Vantor {

struct Decimal {
    static constexpr unsigned __int128 MaxMantissa = (static_cast<unsigned __int128>(1) << 96) - 1;
    static constexpr int MaxScale = 28;

    unsigned __int128 mantissa = 0;
    std::uint8_t scale = 0;
    bool negative = false;

    double ToDouble() const noexcept {
        double value = static_cast<double>(mantissa);
        for (int i = 0; i < scale; ++i)
            value /= 10.0;
        return negative ? -value : value;
    }

    friend constexpr bool operator==(Decimal a, Decimal b) noexcept {
        a.Normalise();
        b.Normalise();
        return a.mantissa == b.mantissa && a.scale == b.scale && a.negative == b.negative;
    }

private:
    constexpr void Normalise() noexcept {
        while (scale > 0 && mantissa % 10 == 0)
            mantissa /= 10, --scale;
        if (mantissa == 0) negative = false;
    }
};

} // namespace Vantor
