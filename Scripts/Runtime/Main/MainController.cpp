/*
 * Turns the saved level number into a stage and hands that stage to the base controller. The save
 * record is the only link between one load of the scene and the next: Next writes it, and
 * InitializeTask reads it after the reload.
 */
#include "Scripts/Runtime/Main/MainController.hpp"

#include "Scripts/Runtime/Main/Data/DataMainGame.hpp"
#include "Scripts/Runtime/Main/MainStage.hpp"
#include "Scripts/Runtime/Main/RequireInstance.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "Scripts/Runtime/Manager/SceneManager.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <functional>

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(MainController);

Engine::Task<void> MainController::InitializeTask(Engine::CancellationToken ct) {
    const std::shared_ptr<DataMainGame> data = DataMainGame::GetData();
    if (!data) throw Engine::NullReferenceError("The stage list asset DataMainGame could not be loaded.");
    const auto& stages = data->stageDatas();
    _maxStageNo = static_cast<std::int32_t>(stages.size());
    _levelNo = RequireInstance<Manager::SaveManager>().playLevelNo();
    // Checked before StageNoOf, which divides by the stage count.
    if (_maxStageNo == 0) {
        // No stage number can be computed; the level does not start.
        Engine::Log::Error("The stage list of DataMainGame is empty; no level can be played.", this);
        throw Engine::InvalidOperationError("The stage list is empty.");
    }
    // Levels beyond the list start over: with 5 stages, level 12 gives (12 - 1) % 5 + 1 = 2.
    _stageNo = StageNoOf(_levelNo, _maxStageNo);

    MainStage* placed = MainStage::instance();
    if (!placed) {
        // Stage numbers start at 1 and the vector at 0, hence the subtraction.
        if (const Engine::SceneObject* stageTemplate = stages[static_cast<std::size_t>(_stageNo - 1)].stageTemplate()) {
            Engine::SceneObject& copy = Engine::Instantiate(*stageTemplate);
            // Held as a Ref because the wait below may span frames, in which the copy could be
            // destroyed.
            const Engine::Ref<MainStage> created(copy.GetComponent<MainStage>());
            if (MainStage* createdStage = created.Get()) createdStage->transform().position(Engine::Vector3::zero);
            // Named, not a temporary of the await expression: the compiler would destroy such a temporary twice.
            std::function<bool()> isPlaced = [created] { return static_cast<bool>(created); };
            co_await Engine::Async::WaitUntil(isPlaced, ct);
            placed = created.Get();
        }
    }
    stage(placed);
}

Engine::Task<void> MainController::FinishedTask(Engine::CancellationToken) {
    co_return;
}

// The number is saved before the reload because the new scene's controller reads it from the save.
// After level 100 this stores 1.
void MainController::Next() {
    _levelNo = GetNextLevelNo();
    RequireInstance<Manager::SaveManager>().playLevelNo(_levelNo);
    RequireInstance<Manager::SceneManager>().Reload(Engine::LoadSceneMode::Single);
}

// The saved number stays as it is, so the reloaded scene picks the same stage.
void MainController::Retry() {
    RequireInstance<Manager::SceneManager>().Reload(Engine::LoadSceneMode::Single);
}

} // namespace Vantor::Main
