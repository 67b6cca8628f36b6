#pragma once
// Builds objects from an inline JSON document into the test's active scene, the way a scene file is read, and fails
// the test when the document is not read cleanly.

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneBuilder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace Vantor::Testing {

inline std::vector<Engine::SceneObject*> BuildDocument(Engine::Runtime& runtime, Engine::LogCapture& log,
                                                       std::string_view document) {
    const int problemsBefore = log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error);
    std::vector<Engine::SceneObject*> roots;
    {
        // As a scene load does: every field is read before any creation step runs.
        Engine::Runtime::BuildScope scope(runtime);
        roots = Engine::SceneBuilder::BuildObjects(runtime, *runtime.ActiveContent(), nlohmann::json::parse(document),
                                                   "test document");
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), problemsBefore);
    for (Engine::SceneObject* root : roots)
        runtime.Activate(*root);
    return roots;
}

} // namespace Vantor::Testing
