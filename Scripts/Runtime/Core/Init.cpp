/*
 * Hands over from the first scene to the main scene on creation, and throws if no scene manager is
 * running. Single mode makes the main scene replace this one rather than join it.
 */
#include "Scripts/Runtime/Core/Init.hpp"

#include "Scripts/Define/SceneName.hpp"
#include "Scripts/Runtime/Manager/SceneManager.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(Init);

void Init::OnComponentCreated() {
    Engine::Component::OnComponentCreated();
    Manager::SceneManager* const sceneManager = Manager::SceneManager::instance();
    if (!sceneManager) throw Engine::NullReferenceError("No scene manager runs; the game was not launched.");
    sceneManager->Load(SceneName::Main, Engine::LoadSceneMode::Single);
}

} // namespace Vantor
