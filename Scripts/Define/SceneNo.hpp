#pragma once
// Build indices of the scenes.

namespace Vantor {

class SceneNo {
public:
    static constexpr int Init = 0;
    static constexpr int Main = 1;
};

} // namespace Vantor
