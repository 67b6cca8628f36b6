#pragma once
// Scene names of the build list.

namespace Vantor {

class SceneName {
public:
    static constexpr const char* Init = "Init";
    static constexpr const char* Main = "Main";
};

} // namespace Vantor
