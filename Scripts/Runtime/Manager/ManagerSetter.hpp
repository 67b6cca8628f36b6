#pragma once
// ManagerSetter: the start-up object made from the "ManagerSetter" template before the first scene. It lifts the
// three managers it carries to the scene root, where they live for the whole run, and destroys itself.

#include "Scripts/Runtime/Manager/GameManager.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "Scripts/Runtime/Manager/SceneManager.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"

namespace Vantor::Manager {

class ManagerSetter : public Engine::Component {
public:
    static constexpr const char* TemplateName = "ManagerSetter";

    ENGINE_FIELDS(Engine::Component, _saveManager, _sceneManager, _gameManager)

protected:
    void OnComponentCreated() override;

private:
    // Runs before the first scene: instantiates the template named after this class.
    static void Create();
    static const bool _isCreateRegistered;

    Engine::Ref<SaveManager> _saveManager;
    Engine::Ref<SceneManager> _sceneManager;
    Engine::Ref<GameManager> _gameManager;
};

} // namespace Vantor::Manager
