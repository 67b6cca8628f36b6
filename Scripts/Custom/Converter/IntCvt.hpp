#pragma once
// IntCvt: an index of a run re-centred on zero, the integer counterpart of evenly spaced positions.

namespace Vantor::IntCvt {

// Maps index 0 .. length - 1 onto -(length / 2) .. length / 2, rounded half to even (length 4 gives -2, -1, 1, 2);
// indexes outside the run are clamped. Lengths below 2 give 0.
int GetLengthCenterPivotIndex(int index, int length) noexcept;

} // namespace Vantor::IntCvt
