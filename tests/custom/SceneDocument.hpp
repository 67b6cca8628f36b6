#pragma once
// Builds scene objects from a JSON document into the active scene, as a scene file would place them, and runs
// their creation and enable steps; the start steps follow with the next frame.

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace Vantor::Testing {

inline std::vector<Engine::SceneObject*> BuildSceneObjects(std::string_view document) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    std::vector<Engine::SceneObject*> roots;
    {
        Engine::Runtime::BuildScope building(runtime);
        roots = Engine::SceneBuilder::BuildObjects(runtime, *runtime.ActiveContent(), nlohmann::json::parse(document),
                                                   "test document");
    }
    for (Engine::SceneObject* root : roots)
        runtime.Activate(*root);
    return roots;
}

} // namespace Vantor::Testing
