/*
 * Hands scene loads to the engine's runtime and relays the runtime's scene callbacks to listeners
 * through three subjects. The delayed loads wait first and then call the immediate ones, so both
 * take the same path. The relay starts when the component is enabled: the handler ids the runtime
 * returns are collected in one list, and destroying the component gives them back so that no
 * callback outlives it.
 */
#include "Scripts/Runtime/Manager/SceneManager.hpp"

#include "engine/async/FrameWaits.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Vantor::Manager {

ENGINE_REGISTER_COMPONENT(SceneManager);

Engine::Scene SceneManager::GetActiveScene() const {
    return Engine::Runtime::Current().GetActiveScene();
}

Engine::Observable<SceneManager::ActiveSceneData> SceneManager::OnActiveSceneChangedEvent() const {
    return _onActiveSceneChangedEvent.AsObservable();
}

Engine::Observable<SceneManager::SceneLoadedData> SceneManager::OnSceneLoadedEvent() const {
    return _onSceneLoadedEvent.AsObservable();
}

Engine::Observable<Engine::Scene> SceneManager::OnSceneUnloadedEvent() const {
    return _onSceneUnloadedEvent.AsObservable();
}

void SceneManager::Load(std::int32_t buildIndex, Engine::LoadSceneMode mode) {
    Engine::Runtime::Current().LoadScene(buildIndex, mode);
}

void SceneManager::Load(const std::string& sceneName, Engine::LoadSceneMode mode) {
    Engine::Runtime::Current().LoadScene(sceneName, mode);
}

// The coroutines below take their arguments by value and touch no member after the delay but through a live
// handle, since the manager may be gone when the delay ends.
Engine::Task<void> SceneManager::LoadTask(std::int32_t buildIndex, float delay, Engine::LoadSceneMode mode,
                                          Engine::CancellationToken ct) {
    const Engine::Ref<SceneManager> self(this);
    co_await Engine::Async::Delay(delay, ct);
    self->Load(buildIndex, mode);
}

Engine::Task<void> SceneManager::LoadTask(std::string sceneName, float delay, Engine::LoadSceneMode mode,
                                          Engine::CancellationToken ct) {
    const Engine::Ref<SceneManager> self(this);
    co_await Engine::Async::Delay(delay, ct);
    self->Load(sceneName, mode);
}

void SceneManager::Reload(Engine::LoadSceneMode mode) {
    Load(GetActiveScene().buildIndex(), mode);
}

// The active scene is looked up after the delay, so the scene that is reloaded is the one active
// then, not the one active at the call.
Engine::Task<void> SceneManager::ReloadTask(float delay, Engine::LoadSceneMode mode, Engine::CancellationToken ct) {
    const Engine::Ref<SceneManager> self(this);
    co_await Engine::Async::Delay(delay, ct);
    self->Reload(mode);
}

void SceneManager::OnComponentEnabled() {
    auto& runtime = Engine::Runtime::Current();
    // The callbacks hold a bare this, so each id must reach _sceneHandlers: an id left out could
    // not be removed, and its callback would run on a destroyed manager.
    _sceneHandlers.push_back(runtime.OnActiveSceneChanged([this](Engine::Scene previous, Engine::Scene next) {
        _onActiveSceneChangedEvent.OnNext(ActiveSceneData{previous, next});
    }));
    _sceneHandlers.push_back(runtime.OnSceneLoaded([this](Engine::Scene scene, Engine::LoadSceneMode mode) {
        _onSceneLoadedEvent.OnNext(SceneLoadedData{scene, mode});
    }));
    _sceneHandlers.push_back(
        runtime.OnSceneUnloaded([this](Engine::Scene scene) { _onSceneUnloadedEvent.OnNext(scene); }));
}

void SceneManager::OnComponentDestroyed() {
    SingletonComponent<SceneManager>::OnComponentDestroyed();
    auto& runtime = Engine::Runtime::Current();
    for (const std::uint64_t handler : _sceneHandlers)
        runtime.RemoveSceneHandler(handler);
    // With the ids forgotten, a further call would have nothing left to remove.
    _sceneHandlers.clear();
}

} // namespace Vantor::Manager
