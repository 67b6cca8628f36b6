#include "Scripts/Runtime/Core/GameLaunch.hpp"

#include <utility>
#include <vector>

namespace Vantor {
namespace {

// A function-local list, so registrations from any translation unit's static initialisation find it built.
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

} // namespace

void GameLaunch::RegisterBeforeFirstScene(std::function<void()> hook) {
    Hooks().push_back(std::move(hook));
}

void GameLaunch::RunBeforeFirstScene() {
    for (const auto& hook : Hooks())
        hook();
}

} // namespace Vantor
