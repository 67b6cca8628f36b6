/*
 * Runs one level from first touch to the choice of what comes next. MainTask feeds gesture updates
 * to the player controller and waits for its finished flag, then records whether the level was
 * cleared. ClearedTask and FailedTask each show their panel, wait for the button and ask
 * MainController to reload. Scene objects and panels are fetched through helpers that insist on
 * finding them.
 */
#include "Scripts/Runtime/Main/MainGame.hpp"

#include "Scripts/Runtime/Main/MainController.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Main/RequireInstance.hpp"
#include "Scripts/Runtime/Main/UI/ClearedUI.hpp"
#include "Scripts/Runtime/Main/UI/FailedUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUIManager.hpp"
#include "Scripts/Runtime/Manager/GameManager.hpp"

#include "engine/async/FrameWaits.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/rx/Unit.hpp"

#include <functional>
#include <string>

namespace Vantor::Main {

ENGINE_REGISTER_COMPONENT(MainGame);

namespace {

// Turns a missing panel into an exception that names the panel type, so callers can use the
// reference without a check.
template <class T>
T& RequirePanel() {
    T* panel = MainUIManager::GetUI<T>();
    if (!panel) throw Engine::NullReferenceError("The level scene lists no " + std::string(TypeShortName<T>()) + ".");
    return *panel;
}

} // namespace

// The retry button is wired here rather than in MainTask, so it does not depend on how far the
// level has run.
void MainGame::OnComponentStarted() {
    RequirePanel<MainUI>()
        .OnClickRetryEvent()
        .Subscribe([](const Engine::Unit&) { RequireInstance<MainController>().Retry(); })
        .AddTo(*this);
}

void MainGame::OnComponentDestroyed() {
    _longPressGesture.reset();
}

Engine::Task<void> MainGame::MainTask(Engine::CancellationToken ct) {
    const Engine::Ref<PlayerController> playerController(&RequireInstance<PlayerController>());
    // Forget lets the notification run on its own; the level does not wait for it.
    Manager::GameManager::Api::NotifyGameStartTask(RequireInstance<MainController>().levelNo(), ct).Forget();
    RequirePanel<DebugUI>().Initialize(_debugUIConfig);
    // Replaced as a whole before the gesture source exists, so no half-finished drag or old
    // controller carries over.
    _gesture = GestureState{playerController, false, Engine::Vector2::zero, Engine::Vector2::zero};

    _longPressGesture = std::make_unique<LongPressGestureUtility>(0.f);
    _longPressGesture->OnGestureEvent()
        .Subscribe([this](const std::shared_ptr<LongPressGestureUtility::EventData>& data) {
            if (data) HandleGestureEvent(*data);
        })
        .AddTo(*this);

    // Named, not a temporary of the await expression: the compiler would destroy such a temporary twice.
    const std::function<bool()> isFinished = [playerController] { return playerController->isFinished; };
    co_await Engine::Async::WaitUntil(isFinished, ct);
    // Stops gesture input before the result sequence, so touches on the result panel do not reach
    // the bodies.
    _longPressGesture->Unsubscribe();
    isCleared(playerController->isCleared);
}

// The level number is read first, while the controller still holds the level just played; Next
// changes it at the end. The panel is shown in full before its button is awaited.
Engine::Task<void> MainGame::ClearedTask(Engine::CancellationToken ct) {
    const std::int32_t levelNo = RequireInstance<MainController>().levelNo();
    Manager::GameManager::Api::NotifyGameClearedTask(levelNo, ct).Forget();
    ClearedUI& panel = RequirePanel<ClearedUI>();
    co_await panel.ShowTask(ct);
    co_await panel.OnClickNextTask(ct);
    RequireInstance<MainController>().Next();
}

// Follows the same steps as ClearedTask but ends in Retry, which leaves the saved level number
// alone.
Engine::Task<void> MainGame::FailedTask(Engine::CancellationToken ct) {
    const std::int32_t levelNo = RequireInstance<MainController>().levelNo();
    Manager::GameManager::Api::NotifyGameFailedTask(levelNo, ct).Forget();
    FailedUI& panel = RequirePanel<FailedUI>();
    co_await panel.ShowTask(ct);
    co_await panel.OnClickRetryTask(ct);
    RequireInstance<MainController>().Retry();
}

void MainGame::HandleGestureEvent(const LongPressGestureUtility::EventData& eventData) {
    PlayerController* playerController = _gesture.playerController.Get();
    if (!playerController) return;
    // Both flags must be set for input to be ignored; isDropping alone does not block it.
    if (playerController->isDropping && playerController->isInitialized) return;
    switch (eventData.status()) {
    case LongPressGestureStatus::Began:
        _gesture.startPoint = eventData.tapPosition();
        _gesture.isTapStarted = true;
        break;
    case LongPressGestureStatus::Executing:
        _gesture.updatePoint = eventData.tapPosition();
        // Without a Began that got through, movement is recorded but not passed on. With touches
        // at x 10, 14 and 15, the controller gets (10, 14) and then (14, 15).
        if (_gesture.isTapStarted) playerController->TapUpdate(_gesture.startPoint, _gesture.updatePoint);
        // Each update hands on only the movement since the previous one.
        _gesture.startPoint = _gesture.updatePoint;
        break;
    case LongPressGestureStatus::Ended:
        _gesture.updatePoint = eventData.tapPosition();
        if (_gesture.isTapStarted) playerController->TapFinish();
        // Cleared after the release, so a second Ended without a new Began does not call TapFinish
        // again.
        _gesture.isTapStarted = false;
        break;
    }
}

} // namespace Vantor::Main
