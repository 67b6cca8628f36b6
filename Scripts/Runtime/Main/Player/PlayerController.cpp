/*
 * Runs a try from aiming to reset for the bodies gathered at start. Drags move them until
 * TapFinish sets isDropping, which blocks further aiming and release until TryAgainTask clears it.
 * Voxel notifications feed ShowProgress, whose stored count StopDestruction later turns into
 * coins. Once no live body is still carving, the try either finishes the level or offers another;
 * a retry leaves the removed count, the coin total and isCleared as they were.
 */
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"

#include "Scripts/Define/TagName.hpp"
#include "Scripts/Runtime/Main/Data/DataAbilityGame.hpp"
#include "Scripts/Runtime/Main/Player/IDropCamera.hpp"
#include "Scripts/Runtime/Main/Player/IDropPanel.hpp"
#include "Scripts/Runtime/Main/UI/AbilityUpUI.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"

#include "engine/async/DestroyCancellation.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/rx/Disposable.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(PlayerController);

IDropPanel* PlayerController::mainUI() const {
    return dynamic_cast<IDropPanel*>(_mainUI.Get());
}

// The camera is held as a component reference and cast back to the interface on each call. A
// failed search stores null, so the next call searches again.
IDropCamera* PlayerController::mainCamera() {
    if (auto* cached = dynamic_cast<IDropCamera*>(_mainCamera.Get())) return cached;
    IDropCamera* found = Engine::FindObjectOfType<IDropCamera>();
    _mainCamera = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(found));
    return found;
}

void PlayerController::OnComponentEnabled() {
    Engine::Physics::gravity = Engine::Vector3(0.f, -9.81f, 0.f);
    playerTemplate = Engine::Ref<Player>(sceneObject().GetComponentInChildren<Player>());
}

void PlayerController::OnComponentStarted() {
    if (IDropPanel* panel = Engine::FindObjectOfType<IDropPanel>())
        _mainUI = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(panel));
    DataAbilityGame& abilities = DataAbilityGame::GetData();
    const std::int32_t power = abilities.GetLevel(AbilityType::Power);
    const std::int32_t speed = abilities.GetLevel(AbilityType::Speed);
    getcoinLevel = abilities.GetLevel(AbilityType::GetCoin);
    for (Engine::SceneObject* object : Engine::Runtime::Current().FindSceneObjectsWithTag(TagName::Player)) {
        Player* player = object->GetComponent<Player>();
        if (!player) continue;
        _playerList.emplace_back(*player);
        player->PowerUp(power);
        player->SpeedUp(speed);
    }
    // Purchases reach every live body through this one subscription. It captures this, so AddTo
    // ties it to the component's lifetime.
    abilities.OnUpgradeAbilityLevelEvent()
        .Subscribe([this](const DataAbilityGame::Upgrade& upgrade) {
            const auto [type, level] = upgrade;
            for (const Engine::Ref<Player>& player : _playerList)
                if (Player* live = player.Get()) live->Upgrade(type, level);
            if (type == AbilityType::GetCoin) getcoinLevel = level;
        })
        .AddTo(*this);
}

// An azimuth of 270 degrees is the zero angle, where the shift runs along +x; at 360, theta is 90
// degrees and it runs along +z. A drag of 200 units gives 1.5 world units. Without a camera rig
// the 270 default applies.
void PlayerController::TapUpdate(const Engine::Vector2& start, const Engine::Vector2& current) {
    if (isDropping) return;
    IDropCamera* camera = mainCamera();
    const CameraLookAtTargetComp* rig = camera ? camera->GetCameraLookAtTarget() : nullptr;
    const float azimuth = rig ? rig->azimuthalAngle() : 270.f;
    const float theta = (azimuth - 270.f) * 0.017453292f;
    const float shift = (current.x - start.x) * DragScale;
    for (const Engine::Ref<Player>& player : _playerList)
        if (Player* live = player.Get()) live->UpdateDropPosition(shift * std::cos(theta), shift * std::sin(theta));
}

void PlayerController::TapFinish() {
    if (isDropping) return;
    // Set before the bodies are released, so a repeated call returns at the check above.
    isDropping = true;
    for (const Engine::Ref<Player>& player : _playerList)
        if (Player* live = player.Get()) live->Drop();
    if (IDropCamera* camera = mainCamera()) camera->FollowDropPlayer();
}

void PlayerController::DestructionVoxelObj(Krumbel::VoxelObjBase& voxelObject) {
    _voxelObj = Engine::Ref<Krumbel::VoxelObjBase>(voxelObject);
    if (isCleared) return;
    const std::int32_t start = voxelObject.startVoxelCount;
    const std::int32_t removed = start - voxelObject.currentVoxelCount;
    ShowProgress(removed, start == 0 ? 0.f : static_cast<float>(removed) / static_cast<float>(start));
}

// Uses the start count instead of the current one, so progress is full whatever count the object
// still holds.
void PlayerController::VoxelObjRemoved(Krumbel::VoxelObjBase& voxelObject) {
    _voxelObj = Engine::Ref<Krumbel::VoxelObjBase>(voxelObject);
    if (!isCleared) ShowProgress(voxelObject.startVoxelCount, 1.f);
}

// The bar is scaled to the clear threshold, not to the whole object: a fraction of 0.45 shows 0.5,
// and 0.9 fills it. Since isCleared is assigned outright, callers must check it first, or a lower
// fraction would undo a clear.
void PlayerController::ShowProgress(std::int32_t removed, float fraction) {
    _removeVoxelCount = removed;
    const float clamped = std::clamp(fraction, 0.f, 1.f);
    if (IDropPanel* panel = mainUI()) panel->StageProgress(std::clamp(clamped / ProgressClearValue, 0.f, 1.f));
    isCleared = clamped >= ProgressClearValue;
}

void PlayerController::StopDestruction() {
    // The last carve's removal reaches the counts only when the object remeshes, after its own notification.
    if (Krumbel::VoxelObjBase* object = _voxelObj.Get()) DestructionVoxelObj(*object);
    // Whole hundreds of removed voxels, less the coins already paid: 1250 removed with none paid
    // gives 12.
    const std::int32_t award = _removeVoxelCount / 100 - _totalGetCoins;
    if (award >= 1) {
        // With an award of 12 at GetCoin level 2 this is 1.5 * 6 = 9 coins. An award of 1 halves
        // to 0 and pays nothing. The clamp below works in double because the 32-bit maximum has no
        // exact float value.
        const float product = (1.f + 0.5f * static_cast<float>(getcoinLevel - 1)) * static_cast<float>(award / 2);
        // A product past the 32-bit range (an absurd GetCoin level) pays the most a balance can hold.
        const auto coins =
            static_cast<std::int32_t>(std::clamp(std::ceil(static_cast<double>(product)), 0.0,
                                                 static_cast<double>(std::numeric_limits<std::int32_t>::max())));
        if (coins >= 1) {
            _totalGetCoins = Manager::SaveManager::CoinsAfter(_totalGetCoins, coins);
            // A body that stops without being in the list still earns; its burst is just not shown.
            if (!_playerList.empty()) {
                // Integer division affects only the burst: 9 coins over two bodies show 4 each,
                // while the balance receives all 9.
                const auto perBody = coins / static_cast<std::int32_t>(_playerList.size());
                for (const Engine::Ref<Player>& player : _playerList)
                    if (Player* live = player.Get()) live->GetCoin(perBody);
            }
            if (Manager::SaveManager* saveManager = Manager::SaveManager::instance())
                saveManager->playerCoins(Manager::SaveManager::CoinsAfter(saveManager->playerCoins(), coins));
        }
    }
    // Destroyed bodies count as stopped, and an empty list passes at once, so neither can hold up
    // the end of the try.
    isStopTheDestruction = std::none_of(_playerList.begin(), _playerList.end(), [](const Engine::Ref<Player>& player) {
        const Player* live = player.Get();
        return live && !live->isStopTheDestruction;
    });
    if (!isStopTheDestruction) return;
    isFinished = isCleared;
    if (!isCleared)
        if (IDropPanel* panel = mainUI()) panel->ShowTryAgainUI();
}

void PlayerController::TryAgain() {
    TryAgainTask(Engine::GetCancellationTokenOnDestroy(sceneObject())).Forget();
}

Engine::Task<void> PlayerController::TryAgainTask(Engine::CancellationToken token) {
    try {
        isInitialized = false;
        for (const Engine::Ref<Player>& player : _playerList)
            if (Player* live = player.Get()) live->Initialize();
        // The camera returns to the first listed body only; if that one is gone, the wait is
        // skipped.
        Player* first = _playerList.empty() ? nullptr : _playerList.front().Get();
        if (IDropCamera* camera = mainCamera(); camera && first) co_await camera->InitializeTask(*first, token);
        // The token is checked again after the wait, so a cancelled reset does not go on to show
        // the panel or reopen aiming.
        token.ThrowIfCancellationRequested();
        if (IDropPanel* panel = mainUI())
            if (AbilityUpUI* abilities = panel->abilityUpUI()) abilities->Show();
        isDropping = false;
        isInitialized = true;
        isStopTheDestruction = false;
    } catch (...) {
        // An interrupted reset ends quietly where it stood, leaving isInitialized false.
    }
}

} // namespace Vantor::Main
