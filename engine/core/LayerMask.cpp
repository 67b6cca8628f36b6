/*
 * Keeps one process-wide table of 32 layer names and answers lookups in both directions by
 * scanning or indexing it. The table is created with the built-in names on first use, and a reset
 * callback registered during static initialisation puts those names back.
 */
#include "engine/core/LayerMask.hpp"

#include "engine/core/Runtime.hpp"

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int firstProjectLayer = 6;

std::array<std::string, LayerMask::LayerCount> BuiltInNames() {
    // Index 3 stays empty: it lies in the built-in range but has no name, and SetLayerName refuses
    // it.
    std::array<std::string, LayerMask::LayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names = BuiltInNames();
    return names;
}

// The comma expression yields true, so the registration can run as the initialiser of a constant.
const bool resetRegistered = (Runtime::RegisterReset(&Names(), [] { Names() = BuiltInNames(); }), true);

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them. If two layers share a name, the lowest index wins.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < LayerCount; ++layer)
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < firstProjectLayer || layer >= LayerCount)
        throw std::out_of_range("Only the project layers 6..31 can be named.");
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

} // namespace Engine
