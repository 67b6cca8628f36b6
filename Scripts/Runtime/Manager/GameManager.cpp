/*
 * Sets up the display and the publisher SDK when the manager is created, and sends level events to
 * that SDK. The SDK's ready listener sets one static flag, and the three notify methods share a
 * coroutine that waits for this flag before it sends. They are static, so callers need no manager
 * instance, but their events stay waiting until Initialize has run and the SDK has reported ready.
 */
#include "Scripts/Runtime/Manager/GameManager.hpp"

#include "engine/async/FrameWaits.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/sdk/PublisherSdk.hpp"

#include <functional>

namespace Vantor::Manager {

ENGINE_REGISTER_COMPONENT(GameManager);

namespace {

enum class LevelEvent { Started, Completed, Failed };

// The parameters are taken by value and so live in the coroutine: a call made for level 3 before
// the SDK is ready still reports 3 when the wait ends.
Engine::Task<void> NotifyWhenReady(LevelEvent event, std::int32_t levelNo, Engine::CancellationToken ct) {
    co_await Engine::Async::WaitUntil([] { return GameManager::Api::isInitialized(); }, ct);
    auto& sdk = Engine::PublisherSdk::Instance();
    const std::int64_t number = levelNo;
    switch (event) {
    case LevelEvent::Started:
        sdk.LevelStarted(Engine::LevelType::Regular, number, {}, "");
        break;
    case LevelEvent::Completed:
        sdk.LevelCompleted(Engine::LevelType::Regular, number, {}, "");
        break;
    case LevelEvent::Failed:
        sdk.LevelFailed(Engine::LevelType::Regular, number, {}, "");
        break;
    }
}

} // namespace

void GameManager::OnComponentCreated() {
    SingletonComponent<GameManager>::OnComponentCreated();
    Engine::Application::targetFrameRate(TargetFrameRate);
    Engine::Screen::orientation(Engine::ScreenOrientation::Portrait);
    _api.Initialize();
}

void GameManager::Api::RegisterReset() {
    // Initializing a function-local static runs the registration once, however often Initialize is
    // called.
    static const bool registered =
        (Engine::Runtime::RegisterReset(&_isInitialized, [] { _isInitialized = false; }), true);
    static_cast<void>(registered);
}

void GameManager::Api::Initialize() {
    RegisterReset();
    // Captures nothing, since the flag is static; the listener therefore does not depend on the
    // Api object that added it.
    static const std::function<void()> onReady = [] { _isInitialized = true; };
    auto& sdk = Engine::PublisherSdk::Instance();
    // The listener is added before the SDK starts, so a ready signal raised during Initialize is
    // not missed.
    sdk.AddReadyListener(onReady);
    sdk.Initialize();
}

Engine::Task<void> GameManager::Api::NotifyGameStartTask(std::int32_t levelNo, Engine::CancellationToken ct) {
    return NotifyWhenReady(LevelEvent::Started, levelNo, std::move(ct));
}

Engine::Task<void> GameManager::Api::NotifyGameClearedTask(std::int32_t levelNo, Engine::CancellationToken ct) {
    return NotifyWhenReady(LevelEvent::Completed, levelNo, std::move(ct));
}

Engine::Task<void> GameManager::Api::NotifyGameFailedTask(std::int32_t levelNo, Engine::CancellationToken ct) {
    return NotifyWhenReady(LevelEvent::Failed, levelNo, std::move(ct));
}

} // namespace Vantor::Manager
