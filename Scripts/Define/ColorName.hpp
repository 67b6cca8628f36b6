#pragma once
// A table of 140 named colours (red, green and blue as whole numbers divided by 255, alpha 1), set once at start.

#include "Scripts/Define/ColorNameList.hpp"
#include "engine/core/Color.hpp"

#include <string_view>
#include <vector>

namespace Vantor {

class ColorName {
public:
#define VANTOR_DECLARE_COLOR(name, r, g, b) static const Engine::Color name;
    VANTOR_COLOR_NAMES(VANTOR_DECLARE_COLOR)
#undef VANTOR_DECLARE_COLOR

    struct Entry {
        std::string_view name;
        const Engine::Color* color;
    };
    // Every colour in declaration order.
    static const std::vector<Entry>& All();
};

} // namespace Vantor
