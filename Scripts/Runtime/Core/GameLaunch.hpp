#pragma once
// GameLaunch: the game's start-up hooks. Modules register what must exist before the first scene loads; the host
// runs them once, after making its runtime and before asking for the first scene.

#include <functional>

namespace Vantor {

class GameLaunch {
public:
    GameLaunch() = delete;

    // Called at static initialisation; hooks run in the order they were registered.
    static void RegisterBeforeFirstScene(std::function<void()> hook);
    // Runs every hook against the current runtime; a failing hook propagates, since the game cannot start without it.
    static void RunBeforeFirstScene();
};

} // namespace Vantor
