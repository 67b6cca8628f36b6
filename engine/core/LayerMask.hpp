#pragma once
// LayerMask: the names of the 32 object layers, the built-in ones (Default, TransparentFX, Ignore Raycast, Water,
// UI) and those the project names for layers 6..31; every runtime starts from the built-in names.

#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    static constexpr int LayerCount = 32;

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    // Names a project layer; the built-in layers 0..5 and indexes outside 6..31 raise std::out_of_range.
    static void SetLayerName(int layer, std::string name);
};

} // namespace Engine
