#pragma once
// MainGame: the level's game system: reports the level start, routes the drag gesture to the drop controller until
// every body has stopped with the level cleared, then runs the cleared sequence (or, for a failed level, the failed
// one) and moves on.

#include "Scripts/Custom/Utility/LongPressGestureUtility.hpp"
#include "Scripts/Runtime/Core/BaseGameSystem.hpp"
#include "Scripts/Runtime/Main/UI/DebugUI.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"

#include <memory>

namespace Vantor::Main {

class PlayerController;

class MainGame : public BaseGameSystem<MainGame> {
public:
    Engine::Task<void> MainTask(Engine::CancellationToken ct) override;
    Engine::Task<void> ClearedTask(Engine::CancellationToken ct) override;
    Engine::Task<void> FailedTask(Engine::CancellationToken ct) override;

    const DebugUI::Config& debugUIConfig() const noexcept { return _debugUIConfig; }

    // One gesture update: aim while the touch moves, release when it ends; ignored while the bodies fall.
    void HandleGestureEvent(const LongPressGestureUtility::EventData& eventData);

    ENGINE_FIELDS(Component, _debugUIConfig)

protected:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

private:
    // What one main task's gesture handler keeps between updates.
    struct GestureState {
        Engine::Ref<PlayerController> playerController;
        bool isTapStarted = false;
        Engine::Vector2 startPoint;
        Engine::Vector2 updatePoint;
    };

    DebugUI::Config _debugUIConfig;
    GestureState _gesture;
    std::unique_ptr<LongPressGestureUtility> _longPressGesture;
};

} // namespace Vantor::Main
