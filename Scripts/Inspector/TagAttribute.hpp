#pragma once
// Field marker: an editor draws the text field as a tag picker. Inert at run time.

namespace Vantor {
struct TagAttribute {};
} // namespace Vantor
