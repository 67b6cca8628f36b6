#pragma once
// Runtime: the one world of the process: it owns every scene object, the loaded scenes and the platform systems, and
// runs the frame loop. One frame, in this order:
//   1. A scene load asked for in an earlier frame: the old scene's objects run their destroy steps, then the new
//      scene's objects are created and enabled (all of them before any start step).
//   2. Physics steps at the fixed step while time is owed: fixed-update steps and FixedUpdate systems, one
//      simulation step, then contact and trigger reports; routines waiting for the fixed update resume.
//   3. Input: pointer events go to the UI first, then to the gesture recognisers.
//   4. Start steps of components not yet started (also those created by other start steps).
//   5. Update steps, then per-frame systems (ticks, task continuations), then routines.
//   6. Tweens. 7. Late update steps. 8. Render. 9. End-of-frame systems and routines. 10. Deferred destroys.
// Components created during a frame's update are started in the next frame. An exception thrown by one step,
// routine or system is logged with its object and the frame goes on. Headless runs step a fixed 1/60 s. Each frame
// begins a frame of the job system, by which polls of jobs answer.

#include "engine/core/Errors.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"

#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Object;
class SceneObject;
class Component;
struct RoutineRecord;

enum class FramePhase {
    BeforeFixedStep, // per physics step, after the components' fixed-update steps
    Simulate,        // per physics step: the simulation itself
    AfterSimulate,   // per physics step: contact and trigger reports
    Input,
    Update, // after the components' update steps
    Tween,
    LateUpdate, // after the components' late-update steps
    Render,
    EndOfFrame,
};

// A platform service that takes part in the frame loop (physics, tweens, ticks, tasks, input, the SDK...).
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void OnPhase(FramePhase phase) = 0;
};

struct RuntimeOptions {
    std::filesystem::path assetsRoot; // scenes, templates, data assets; empty: the built-in assets folder
    std::filesystem::path dataFolder; // save store and logs; empty: the user's data folder
    float frameTime = 1.f / 60.f;     // headless frame length
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent() noexcept;

    const RuntimeOptions& options() const noexcept { return _options; }

    // Frame loop.
    void Step();
    void Step(float deltaSeconds);
    void StepFrames(int frames);
    void StepSeconds(float seconds);
    // Runs the quit steps of every live component once (before teardown).
    void Quit();

    // Systems: one instance per type, called every phase in the order they were added.
    template <class T, class... A>
    T& AddSystem(A&&... args) {
        auto system = std::make_unique<T>(std::forward<A>(args)...);
        T& added = *system;
        _systems.push_back({std::type_index(typeid(T)), std::move(system)});
        return added;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& entry : _systems)
            if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.system.get());
        return nullptr;
    }
    template <class T>
    T& System() const;
    // Ends and removes the system of that type (a window's renderer before its window closes).
    template <class T>
    void RemoveSystem() {
        std::erase_if(_systems, [](const SystemEntry& entry) { return entry.type == std::type_index(typeid(T)); });
    }

    // Objects.
    SceneObject& CreateObject(std::string name);
    SceneObject& CreateTemplateObject(std::string name);
    SceneObject& CreateObjectIn(SceneContent& scene, std::string name);
    void Destroy(Object& target, float delaySeconds = 0.f);
    void DestroyImmediate(Object& target);
    void DontDestroyOnLoad(SceneObject& object);
    // Moves a root object and its children into a loaded scene, the kept-across-loads one included; throws
    // std::invalid_argument for a child, a template or a scene that is not loaded.
    void MoveObjectToScene(SceneObject& object, const Scene& scene);
    // Live, non-template objects of the loaded scenes in creation order.
    std::vector<SceneObject*> SceneObjects() const;
    std::vector<Component*> LiveComponents() const;
    // Every component registered so far, in creation order, dead ones included until the end of the frame: for
    // queries that filter as they go instead of copying.
    const std::vector<Component*>& ComponentRegistry() const noexcept { return _components; }
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindSceneObjectsWithTag(std::string_view tag) const;
    // The first object whose name matches, or a '/'-separated path from a root.
    SceneObject* Find(std::string_view nameOrPath) const;

    // Object building: while held, added components are not created or enabled yet.
    class BuildScope {
    public:
        explicit BuildScope(Runtime& runtime) : _runtime(runtime) { ++_runtime._buildDepth; }
        ~BuildScope() { --_runtime._buildDepth; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& _runtime;
    };
    bool isBuilding() const noexcept { return _buildDepth > 0; }
    // Runs creation and enable steps of a finished hierarchy (when it is active in the hierarchy).
    void Activate(SceneObject& root);

    // Scenes.
    void SetBuildList(std::vector<std::string> sceneNames);
    const std::vector<std::string>& buildList() const noexcept { return _buildList; }
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds an empty scene now and makes it active (tests and hosts that place objects by code).
    Scene CreateScene(const std::string& name);
    Scene GetActiveScene() const;
    bool IsLoaded(const Scene& scene) const;
    std::vector<SceneObject*> RootsOf(const Scene& scene) const;
    SceneContent* ActiveContent() const noexcept { return _activeScene; }

    // Scene notifications, in the order a load raises them.
    using SceneUnloadedHandler = std::function<void(Scene)>;
    using ActiveSceneChangedHandler = std::function<void(Scene, Scene)>;
    using SceneLoadedHandler = std::function<void(Scene, LoadSceneMode)>;
    std::uint64_t OnSceneUnloaded(SceneUnloadedHandler handler);
    std::uint64_t OnActiveSceneChanged(ActiveSceneChangedHandler handler);
    std::uint64_t OnSceneLoaded(SceneLoadedHandler handler);
    void RemoveSceneHandler(std::uint64_t id);

    // Process-wide state of other modules registers a reset here; every runtime runs them when it starts and ends.
    static void RegisterReset(const void* key, std::function<void()> reset);
    // Platform modules register the systems every runtime gets, in ascending order.
    using SystemFactory = std::function<std::unique_ptr<RuntimeSystem>()>;
    static void RegisterSystemFactory(int order, SystemFactory factory);

    // Routines (used by Component).
    std::shared_ptr<RoutineRecord> StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineRecord>& record);
    void StopRoutinesOf(const Component& owner);

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend class SceneBuilder;
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<RuntimeSystem> system;
    };
    struct PendingDestroy {
        Object* target;
        std::shared_ptr<struct ObjectLife> life;
        float atTime;
    };
    struct PendingLoad {
        std::string name;
        int buildIndex;
        LoadSceneMode mode;
    };

    SceneObject& NewObject(std::string name, SceneContent* scene, bool isTemplate);
    void RegisterComponent(Component& component);
    void RunSystems(FramePhase phase);
    void PerformSceneLoad();
    void LoadBuildList();
    void RunFixedSteps();
    void RunStartSteps();
    void RunRoutines(RoutineWait phase);
    void ActivateSubtree(SceneObject& object);
    void DeactivateSubtree(SceneObject& object);
    void CreateAndEnable(Component& component);
    void Disable(Component& component);
    void RunDeferredDestroys();
    void FreeGraveyard();
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    SceneContent* NewSceneContent(const std::string& name, int buildIndex);
    void MoveRoot(SceneObject& object, SceneContent& scene);
    void UnloadScene(SceneContent& content);
    static void RunResets();

    RuntimeOptions _options;
    std::vector<SystemEntry> _systems;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _objectOrder;
    std::vector<Component*> _components;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<std::unique_ptr<SceneContent>> _scenes;
    SceneContent* _activeScene = nullptr;
    SceneContent _keptScene;
    SceneContent _templateSpace;
    std::vector<std::string> _buildList;
    std::unique_ptr<PendingLoad> _pendingLoad;
    std::vector<std::shared_ptr<RoutineRecord>> _routines;
    std::vector<std::pair<std::uint64_t, SceneUnloadedHandler>> _unloadedHandlers;
    std::vector<std::pair<std::uint64_t, ActiveSceneChangedHandler>> _activeChangedHandlers;
    std::vector<std::pair<std::uint64_t, SceneLoadedHandler>> _loadedHandlers;
    std::uint64_t _nextHandlerId = 1;
    int _nextSceneHandle = 1;
    int _buildDepth = 0;
    float _fixedAccumulator = 0.f;
    bool _quit = false;
};

template <class T>
T& Runtime::System() const {
    T* system = GetSystem<T>();
    if (!system) throw NullReferenceError(std::string("No runtime system of type ") + typeid(T).name());
    return *system;
}

} // namespace Engine
