#pragma once
// Sorting layer names of the renderers.

namespace Vantor {

class SortingLayerName {
public:
    static constexpr const char* Default = "Default";
};

} // namespace Vantor
