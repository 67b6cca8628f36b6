#include "Scripts/Runtime/Manager/ManagerSetter.hpp"

#include "Scripts/Runtime/Core/GameLaunch.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <string>

namespace Vantor::Manager {

ENGINE_REGISTER_COMPONENT(ManagerSetter);

const bool ManagerSetter::_isCreateRegistered = (GameLaunch::RegisterBeforeFirstScene(&ManagerSetter::Create), true);

void ManagerSetter::Create() {
    const Engine::Ref<Engine::SceneObject> original = Engine::Resources::LoadTemplate(TemplateName);
    if (!original)
        throw Engine::NullReferenceError(std::string("The resource template '") + TemplateName + "' is missing.");
    Engine::SceneObject& instance = Engine::Instantiate(*original);
    instance.name(TemplateName);
}

void ManagerSetter::OnComponentCreated() {
    Engine::Component::OnComponentCreated();
    Engine::Transform* const managers[] = {&_saveManager->transform(), &_sceneManager->transform(),
                                           &_gameManager->transform()};
    for (Engine::Transform* manager : managers)
        manager->SetParent(nullptr, true);
    // Detached, the managers are no longer reached by this hierarchy's activation: each is activated as a root of
    // its own, and so marks itself to survive scene loads as the root it now is.
    for (Engine::Transform* manager : managers)
        Engine::Runtime::Current().Activate(manager->sceneObject());
    Engine::Destroy(sceneObject());
}

} // namespace Vantor::Manager
