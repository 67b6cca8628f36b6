#include "Scripts/Custom/Converter/IntCvt.hpp"

#include <algorithm>
#include <cmath>

namespace Vantor::IntCvt {

namespace {

int RoundHalfToEven(float value) noexcept {
    const float down = std::floor(value);
    const float fraction = value - down;
    int result = static_cast<int>(down);
    if (fraction > 0.5f || (fraction == 0.5f && result % 2 != 0)) ++result;
    return result;
}

} // namespace

int GetLengthCenterPivotIndex(int index, int length) noexcept {
    // One item has nothing to spread over: its t would be 0 / 0.
    if (length < 2) return 0;
    const int low = -(length / 2);
    const int high = length / 2;
    const float t = std::clamp(static_cast<float>(index) / static_cast<float>(length - 1), 0.f, 1.f);
    return RoundHalfToEven(static_cast<float>(low) + static_cast<float>(high - low) * t);
}

} // namespace Vantor::IntCvt
