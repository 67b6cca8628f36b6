#include "Scripts/Custom/Converter/FloatCvt.hpp"

#include <algorithm>
#include <cmath>

namespace Vantor::FloatCvt {

float Fix360(float self) noexcept {
    float r = std::fmod(self, 360.f);
    if (r < 0.f) r += 360.f;
    // r + 360 may round to 360 itself; the same angle is 0. The sum also turns -0 into 0.
    if (r >= 360.f) return 0.f;
    return r + 0.f;
}

float GetEvenlySpaced(int index, int max, float offset) noexcept {
    if (max < 2) return 0.f;
    const float width = static_cast<float>(max - 1) * offset;
    const float t = std::clamp(static_cast<float>(index) / static_cast<float>(max - 1), 0.f, 1.f);
    const float low = -width / 2.f;
    const float high = width / 2.f;
    return low + (high - low) * t;
}

} // namespace Vantor::FloatCvt
