#pragma once
// Field marker: an editor draws the integer field as a layer picker. Inert at run time.

namespace Vantor {
struct LayerAttribute {};
} // namespace Vantor
