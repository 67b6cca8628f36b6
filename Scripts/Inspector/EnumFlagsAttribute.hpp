#pragma once
// Field marker: an editor draws the enumeration field as a set of flags. Inert at run time.

namespace Vantor {
struct EnumFlagsAttribute {};
} // namespace Vantor
