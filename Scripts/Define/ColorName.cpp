/*
 * Expands one colour list twice, into the constants' definitions and into the table that All
 * returns, so both share the same names and order.
 */
#include "Scripts/Define/ColorName.hpp"

namespace Vantor {

#define VANTOR_DEFINE_COLOR(name, r, g, b) const Engine::Color ColorName::name(r / 255.f, g / 255.f, b / 255.f, 1.f);
VANTOR_COLOR_NAMES(VANTOR_DEFINE_COLOR)
#undef VANTOR_DEFINE_COLOR

const std::vector<ColorName::Entry>& ColorName::All() {
#define VANTOR_COLOR_ENTRY(name, r, g, b) Entry{#name, &ColorName::name},
    static const std::vector<Entry> entries{VANTOR_COLOR_NAMES(VANTOR_COLOR_ENTRY)};
#undef VANTOR_COLOR_ENTRY
    return entries;
}

} // namespace Vantor
