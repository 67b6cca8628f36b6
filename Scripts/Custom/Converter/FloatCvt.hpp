#pragma once
// FloatCvt: angle wrapping and evenly spaced positions centred on zero.

namespace Vantor::FloatCvt {

// The angle wrapped into [0, 360). 360 itself never comes back, not even when adding 360 to a tiny negative remainder
// rounds up to it.
float Fix360(float self) noexcept;
// Position of item index of max items spaced offset apart and centred on 0; 0 when max is below 2.
float GetEvenlySpaced(int index, int max, float offset) noexcept;

} // namespace Vantor::FloatCvt
