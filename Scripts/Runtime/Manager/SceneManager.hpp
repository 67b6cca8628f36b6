#pragma once
// SceneManager: scene loads by name or build index, now or after a delay, reloads of the active scene, and the
// platform's scene notifications re-announced as streams. Lives for the whole run.

#include "Scripts/Custom/Core/SingletonComponent.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/Scene.hpp"
#include "engine/rx/Observable.hpp"
#include "engine/rx/Subject.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Manager {

class SceneManager : public SingletonComponent<SceneManager> {
public:
    struct ActiveSceneData {
        Engine::Scene prevScene;
        Engine::Scene nextScene;
    };
    struct SceneLoadedData {
        Engine::Scene scene;
        Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single;
    };

    bool isKeepAcrossScenes() const override { return true; }

    Engine::Scene GetActiveScene() const;
    Engine::Observable<ActiveSceneData> OnActiveSceneChangedEvent() const;
    Engine::Observable<SceneLoadedData> OnSceneLoadedEvent() const;
    Engine::Observable<Engine::Scene> OnSceneUnloadedEvent() const;

    // The load takes effect at the start of the next frame; code after the call still runs in the old scene.
    void Load(std::int32_t buildIndex, Engine::LoadSceneMode mode);
    void Load(const std::string& sceneName, Engine::LoadSceneMode mode);
    // Wait `delay` seconds of game time, then load; a cancelled token ends them with the cancellation error.
    Engine::Task<void> LoadTask(std::int32_t buildIndex, float delay, Engine::LoadSceneMode mode,
                                Engine::CancellationToken ct);
    Engine::Task<void> LoadTask(std::string sceneName, float delay, Engine::LoadSceneMode mode,
                                Engine::CancellationToken ct);
    void Reload(Engine::LoadSceneMode mode);
    Engine::Task<void> ReloadTask(float delay, Engine::LoadSceneMode mode, Engine::CancellationToken ct);

protected:
    // Each enabling subscribes once more; every subscription ends with this manager.
    void OnComponentEnabled() override;
    void OnComponentDestroyed() override;

private:
    Engine::Subject<ActiveSceneData> _onActiveSceneChangedEvent;
    Engine::Subject<SceneLoadedData> _onSceneLoadedEvent;
    Engine::Subject<Engine::Scene> _onSceneUnloadedEvent;
    std::vector<std::uint64_t> _sceneHandlers;
};

} // namespace Vantor::Manager
