#pragma once
// PlayerController: the level's one controller of every droppable body: maps the drag to an aim shift, releases
// the bodies, turns voxel removals into progress and the clear, pays coins at each stop and offers another try.

#include "Scripts/Custom/Core/SingletonComponent.hpp"
#include "Scripts/Runtime/Main/Player/Player.hpp"

#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"

#include <cstdint>
#include <vector>

namespace Vantor::Main {

class IDropCamera;
class IDropPanel;

class PlayerController : public SingletonComponent<PlayerController> {
public:
    // Removed fraction at which the level counts as cleared.
    static constexpr float ProgressClearValue = 0.9f;
    // World shift per screen unit of horizontal drag.
    static constexpr float DragScale = 0.0075f;

    bool isKeepAcrossScenes() const override { return false; }

    // Aim shift along the camera's horizontal right axis; nothing once released.
    void TapUpdate(const Engine::Vector2& start, const Engine::Vector2& current);
    // Drops every body once per try.
    void TapFinish();
    void TapStart() noexcept {}
    void RotationRight() noexcept {}
    void RotationLeft() noexcept {}
    // Progress and the clear from the object's start and current counts; frozen once cleared.
    void DestructionVoxelObj(Krumbel::VoxelObjBase& voxelObject);
    // The object emptied or was removed whole: everything counts as removed.
    void VoxelObjRemoved(Krumbel::VoxelObjBase& voxelObject);
    // A body stopped: progress from the object's current counts, coin award, then the all-stopped check.
    void StopDestruction();
    // Starts the reset for another try and returns at once.
    void TryAgain();

    const std::vector<Engine::Ref<Player>>& playerList() const noexcept { return _playerList; }
    std::int32_t totalGetCoins() const noexcept { return _totalGetCoins; }
    std::int32_t removeVoxelCount() const noexcept { return _removeVoxelCount; }
    Krumbel::VoxelObjBase* voxelObj() const noexcept { return _voxelObj.Get(); }

    Engine::Ref<Player> playerTemplate;
    bool isDropping = false;
    bool isInitialized = true;
    bool isStopTheDestruction = false;
    bool isCleared = false;
    bool isFinished = false;
    std::int32_t getcoinLevel = 1;

protected:
    void OnComponentEnabled() override;
    void OnComponentStarted() override;

private:
    Engine::Task<void> TryAgainTask(Engine::CancellationToken token);
    IDropPanel* mainUI() const;
    void ShowProgress(std::int32_t removed, float fraction);
    // The scene's game camera, looked up again only once the one found before is gone.
    IDropCamera* mainCamera();

    std::vector<Engine::Ref<Player>> _playerList;
    Engine::Ref<Krumbel::VoxelObjBase> _voxelObj;
    std::int32_t _totalGetCoins = 0;
    std::int32_t _removeVoxelCount = 0;
    Engine::Ref<Engine::Component> _mainUI;
    Engine::Ref<Engine::Component> _mainCamera;
};

} // namespace Vantor::Main
