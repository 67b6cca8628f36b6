#pragma once
// Unit: the value of streams that carry no data (clicks, ticks of a destroy notification).

namespace Engine {

struct Unit {
    friend constexpr bool operator==(Unit, Unit) noexcept { return true; }
};

} // namespace Engine
