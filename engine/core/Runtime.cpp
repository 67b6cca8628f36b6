/*
 * Owns the scene objects, components, scenes, systems and frame routines of the one running engine
 * instance and drives them frame by frame. Step loads a requested scene, runs the fixed steps,
 * starts new components, then updates components, systems and routines in a fixed order before it
 * carries out deferred destruction. Destroying only marks things dead and moves them to a
 * graveyard, which is freed at the end of the frame, so raw pointers held by a running pass stay
 * valid. Exceptions from component callbacks are logged and do not end the frame.
 */
#include "engine/core/Runtime.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/AssetDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RoutineRecord.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/jobs/JobSystem.hpp"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// Set early in the constructor and cleared last in the destructor, so factories, callbacks and
// resets can reach the runtime through Current() during start-up and teardown.
Runtime* current = nullptr;
// The routine whose step is executing now, or null. Resume saves and restores it, so a routine may
// start another from within its own step.
RoutineRecord* runningRoutine = nullptr;

// A static inside a function is built on first use, so registration works from static initialisers
// in other source files whatever order they run in.
std::vector<std::pair<const void*, std::function<void()>>>& Resets() {
    static std::vector<std::pair<const void*, std::function<void()>>> resets;
    return resets;
}

std::vector<std::pair<int, Runtime::SystemFactory>>& Factories() {
    static std::vector<std::pair<int, Runtime::SystemFactory>> factories;
    return factories;
}

// Runs one step of system code; an exception is logged with its object and the frame goes on.
template <class F>
void Guarded(const Object* context, const char* step, F&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        Log::Error(std::string(step) + ": " + error.what(), context);
    } catch (...) {
        Log::Error(std::string(step) + ": unknown exception", context);
    }
}

// Bounds the catch-up after a slow frame: at a step of 0.02 s, at most 0.16 s is simulated per
// frame.
constexpr int maxFixedStepsPerFrame = 8;

} // namespace

namespace RoutineScheduling {
// With nested routines the innermost one is the point to resume, while the record's top stays the
// outermost. Waiting 0.5 s at time 2.0 stores 2.5 as untilTime; the other waits pass 0 and do not
// read it.
void Suspend(std::coroutine_handle<> innermost, RoutineWait wait, float seconds, std::function<bool()> predicate) {
    if (!runningRoutine) throw InvalidOperationError("A routine wait was awaited outside a running frame routine.");
    runningRoutine->resumePoint = innermost;
    runningRoutine->wait = wait;
    runningRoutine->untilTime = Time::time() + seconds;
    runningRoutine->predicate = std::move(predicate);
    runningRoutine->suspendedFrame = Time::frameCount();
}
} // namespace RoutineScheduling

// The handle holds no ownership, so a record that has been dropped counts as not running, just
// like a finished one.
bool RoutineHandle::IsRunning() const noexcept {
    auto record = _record.lock();
    return record && !record->finished;
}

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    if (current) throw InvalidOperationError("A runtime already exists in this process.");
    current = this;
    RunResets();
    // The kept scene has handle -1 and stays out of _scenes, which is why the lookups below test
    // for its handle separately and a single-mode load leaves its objects alone.
    _keptScene.scene = Scene(-1, "DontDestroyOnLoad", -1);
    LoadBuildList();
    // Sorts a copy, leaving the registration list as it was. The stable sort keeps registration
    // order among equals: orders 10, 0, 10 create the 0 first, then both tens as they were
    // registered. Systems also run their phases in this order.
    auto factories = Factories();
    std::stable_sort(factories.begin(), factories.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, factory] : factories) {
        auto system = factory();
        RuntimeSystem& ref = *system;
        _systems.push_back({std::type_index(typeid(ref)), std::move(system)});
    }
}

// Goes from dependents to what they depend on: quit callbacks while everything still lives, then
// objects, routines, systems and finally the global state.
Runtime::~Runtime() {
    Quit();
    // Gathered into a separate list because DestroyObjectNow removes each root from the list of
    // its own scene.
    std::vector<SceneObject*> roots;
    for (auto& content : _scenes)
        roots.insert(roots.end(), content->roots.begin(), content->roots.end());
    roots.insert(roots.end(), _keptScene.roots.begin(), _keptScene.roots.end());
    roots.insert(roots.end(), _templateSpace.roots.begin(), _templateSpace.roots.end());
    for (SceneObject* root : roots)
        if (root->IsAlive()) DestroyObjectNow(*root);
    for (auto& record : _routines)
        StopRoutine(record);
    FreeGraveyard();
    _objects.clear();
    // Popping from the back destroys the systems in reverse order of creation, so a later system
    // can still use an earlier one while it shuts down. Clearing the vector would not promise that
    // order.
    while (!_systems.empty())
        _systems.pop_back();
    RunResets();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw NullReferenceError("No runtime is running.");
    return *current;
}

bool Runtime::HasCurrent() noexcept {
    return current != nullptr;
}

// The key identifies the registrant: a second registration under the same key is ignored and the
// first function stays.
void Runtime::RegisterReset(const void* key, std::function<void()> reset) {
    auto& resets = Resets();
    for (auto& entry : resets)
        if (entry.first == key) return;
    resets.emplace_back(key, std::move(reset));
}

void Runtime::RegisterSystemFactory(int order, SystemFactory factory) {
    Factories().emplace_back(order, std::move(factory));
}

// Runs when a runtime starts and again when it ends, so global state from one runtime does not
// carry over into the next. Registered resets come after the built-in ones.
void Runtime::RunResets() {
    AssetDatabase::Clear();
    Time::Reset();
    Application::Reset();
    Screen::Reset();
    Random::Reset();
    for (auto& [key, reset] : Resets())
        reset();
}

// ---- frame loop -------------------------------------------------------------------------------------------------

void Runtime::Step() {
    Step(_options.frameTime);
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        Step();
}

// Rounds to the nearest whole frame: 1 s at 0.3 s per frame gives 3.33 + 0.5, cut to 3 frames.
void Runtime::StepSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / _options.frameTime + 0.5f);
    StepFrames(frames);
}

void Runtime::Step(float deltaSeconds) {
    JobSystem::BeginFrame();
    Time::BeginFrame(deltaSeconds);
    PerformSceneLoad();
    // Components built by the scene load just above are not started yet, so their first fixed step
    // comes in a later frame.
    RunFixedSteps();
    RunSystems(FramePhase::Input);
    RunStartSteps();

    // The count is taken up front, so components added by an update wait for a later pass.
    // Indexing is needed because such an addition can reallocate the vector and invalidate
    // iterators.
    const std::size_t updateCount = _components.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        Component* component = _components[i];
        if (component->IsAlive() && component->_started && component->isActiveAndEnabled())
            Guarded(component, "Update", [&] { component->OnComponentUpdate(); });
    }
    RunSystems(FramePhase::Update);
    RunRoutines(RoutineWait::NextFrame);
    RunSystems(FramePhase::Tween);

    const std::size_t lateCount = _components.size();
    for (std::size_t i = 0; i < lateCount; ++i) {
        Component* component = _components[i];
        if (component->IsAlive() && component->_started && component->isActiveAndEnabled())
            Guarded(component, "LateUpdate", [&] { component->OnComponentLateUpdate(); });
    }
    RunSystems(FramePhase::LateUpdate);
    RunSystems(FramePhase::Render);
    RunSystems(FramePhase::EndOfFrame);
    RunRoutines(RoutineWait::EndOfFrame);
    // Comes after all the phases, so an object passed to Destroy takes part in the rest of its
    // frame. Memory is freed only once no pass is walking the component list.
    RunDeferredDestroys();
    FreeGraveyard();
}

void Runtime::RunSystems(FramePhase phase) {
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        RuntimeSystem* system = _systems[i].system.get();
        try {
            system->OnPhase(phase);
        } catch (const std::exception& error) {
            Log::Error(std::string("System step: ") + error.what());
        }
    }
}

void Runtime::RunFixedSteps() {
    _fixedAccumulator += Time::deltaTime();
    const float step = Time::fixedDeltaTime();
    int steps = 0;
    // A small tolerance keeps 1/60 s frames from drifting a step late against the 0.02 s step.
    while (_fixedAccumulator + 1e-5f >= step && steps < maxFixedStepsPerFrame) {
        Time::BeginFixedStep();
        const std::size_t count = _components.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = _components[i];
            if (component->IsAlive() && component->_started && component->isActiveAndEnabled())
                Guarded(component, "FixedUpdate", [&] { component->OnComponentFixedUpdate(); });
        }
        RunSystems(FramePhase::BeforeFixedStep);
        RunSystems(FramePhase::Simulate);
        RunSystems(FramePhase::AfterSimulate);
        // Inside the loop, so a routine waiting for fixed updates can advance several times in one
        // frame, or not at all, each time after the simulation phases.
        RunRoutines(RoutineWait::FixedUpdate);
        Time::EndFixedStep();
        _fixedAccumulator -= step;
        ++steps;
    }
    // Drops the backlog once the cap is hit. After a 1 s frame with a 0.02 s step, 0.84 s is left
    // and gets cut to 0.02 s, so the next frame does not begin far behind.
    if (steps == maxFixedStepsPerFrame) _fixedAccumulator = std::min(_fixedAccumulator, step);
}

// Unlike the update passes, this one reads the size anew on each turn, so it reaches components
// added while it runs.
void Runtime::RunStartSteps() {
    // Start steps may create components; those that are ready are started in the same pass.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        if (!component->IsAlive() || component->_started || !component->_created) continue;
        if (!component->isActiveAndEnabled()) continue;
        // Set before the callback, so a start step that throws is not repeated in the next frame.
        component->_started = true;
        Guarded(component, "OnComponentStarted", [&] { component->OnComponentStarted(); });
    }
}

// The flag makes the callbacks run once, even when Quit was called before the destructor calls it
// again.
void Runtime::Quit() {
    if (_quit) return;
    _quit = true;
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _components[i];
        if (component->IsAlive() && component->_created && !component->sceneObject().isTemplate())
            Guarded(component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
}

// ---- objects and lifecycle ----------------------------------------------------------------------------------------

SceneObject& Runtime::NewObject(std::string name, SceneContent* scene, bool isTemplate) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), scene, isTemplate));
    SceneObject& created = *object;
    // _objects owns the object and finds it by address; _objectOrder keeps creation order, which
    // the map does not, for the searches.
    _objects.emplace(&created, std::move(object));
    _objectOrder.push_back(&created);
    scene->roots.push_back(&created);
    auto transform = std::unique_ptr<Transform>(new Transform());
    // The raw pointer must be taken before ownership moves into Attach.
    created._transform = transform.get();
    created.Attach(std::move(transform));
    return created;
}

// Makes a scene when none is active, since NewObject needs one to list the new root in. That also
// fires the active-scene handlers.
SceneObject& Runtime::CreateObject(std::string name) {
    if (!_activeScene) CreateScene("Untitled");
    return NewObject(std::move(name), _activeScene, false);
}

// Templates sit in a space of their own and are turned away by Activate, so they get no lifecycle
// steps from it and do not show up in scene searches.
SceneObject& Runtime::CreateTemplateObject(std::string name) {
    return NewObject(std::move(name), &_templateSpace, true);
}

SceneObject& Runtime::CreateObjectIn(SceneContent& scene, std::string name) {
    return NewObject(std::move(name), &scene, false);
}

// Registration order is the order in which components are started and updated. Dead entries stay
// listed until FreeGraveyard.
void Runtime::RegisterComponent(Component& component) {
    _components.push_back(&component);
}

// Does nothing while a build is under way, so callbacks do not see a half-built hierarchy; whoever
// builds has to activate the roots afterwards, as PerformSceneLoad does.
void Runtime::Activate(SceneObject& root) {
    if (root.isTemplate() || isBuilding() || !root.activeInHierarchy()) return;
    ActivateSubtree(root);
}

void Runtime::CreateAndEnable(Component& component) {
    if (!component._created) {
        component._created = true;
        Guarded(&component, "OnComponentCreated", [&] { component.OnComponentCreated(); });
    }
    // Checked afresh because OnComponentCreated may have disabled or destroyed the component, or
    // deactivated its object.
    if (component.IsAlive() && !component._destroyed && component._enabled && !component._enabledStep &&
        component.sceneObject().activeInHierarchy()) {
        component._enabledStep = true;
        Guarded(&component, "OnComponentEnabled", [&] { component.OnComponentEnabled(); });
    }
}

// _enabledStep pairs the two callbacks: a component that was not told it is enabled is not told it
// is disabled, and a repeated call does nothing.
void Runtime::Disable(Component& component) {
    if (!component._enabledStep) return;
    component._enabledStep = false;
    Guarded(&component, "OnComponentDisabled", [&] { component.OnComponentDisabled(); });
}

// An object's components come before its children. Both lists are copied, since callbacks may add,
// remove or reparent while the walk is going on; that is also why each entry is tested for life
// just before use.
void Runtime::ActivateSubtree(SceneObject& object) {
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    std::vector<Component*> components;
    for (auto& component : object._components)
        components.push_back(component.get());
    for (Component* component : components)
        if (component->IsAlive() && !component->_destroyed) CreateAndEnable(*component);
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        if (child->IsAlive() && child->sceneObject().activeSelf()) ActivateSubtree(child->sceneObject());
}

// Children that are switched off themselves are skipped, as their subtree was inactive already.
void Runtime::DeactivateSubtree(SceneObject& object) {
    std::vector<Component*> components;
    for (auto& component : object._components)
        components.push_back(component.get());
    for (Component* component : components) {
        StopRoutinesOf(*component);
        Disable(*component);
    }
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        if (child->sceneObject().activeSelf()) DeactivateSubtree(child->sceneObject());
}

// Only queues the request; even with no delay or a negative one, it is carried out at the end of a
// frame. The life record is kept next to the pointer so that a target that dies sooner is
// recognised without touching its memory.
void Runtime::Destroy(Object& target, float delaySeconds) {
    _pendingDestroys.push_back({&target, target.life(), Time::time() + std::max(0.f, delaySeconds)});
}

void Runtime::DestroyImmediate(Object& target) {
    if (!target.IsAlive()) return;
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        DestroyObjectNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        // Hierarchy walks go through the transform of each object, so an object must keep its own
        // for as long as it lives.
        if (dynamic_cast<Transform*>(component))
            throw InvalidOperationError("A Transform cannot be destroyed; destroy its scene object instead.");
        DestroyComponentNow(*component);
    } else {
        target.OnDestroyRequested();
    }
}

// The disabled callback precedes the destroyed one, and the component counts as alive in both, so
// handles to it still resolve there. It is marked dead only afterwards.
void Runtime::DestroyComponentNow(Component& component) {
    if (component._destroyed) return;
    StopRoutinesOf(component);
    if (component.sceneObject().activeInHierarchy()) Disable(component);
    // Set before the callback so that a nested request to destroy the same component returns at
    // once.
    component._destroyed = true;
    if (component._created) Guarded(&component, "OnComponentDestroyed", [&] { component.OnComponentDestroyed(); });
    component.MarkDead();
    SceneObject& owner = component.sceneObject();
    auto it = std::find_if(owner._components.begin(), owner._components.end(),
                           [&](auto& owned) { return owned.get() == &component; });
    if (it != owner._components.end()) {
        // Kept in the graveyard instead of being deleted, because the call may come from one of
        // the component's own methods, and _components still points to it.
        _componentGraveyard.push_back(std::move(*it));
        owner._components.erase(it);
    }
}

// Disables the active part of the subtree first, then sends the destroyed callbacks, parents
// before children, and finally unlinks and marks dead from the leaves upwards.
void Runtime::DestroyObjectNow(SceneObject& object) {
    if (!object.IsAlive() || object._destroyPending) return;
    // Stops recursion when a callback destroys this object again before it has been marked dead.
    object._destroyPending = true;
    if (object.activeInHierarchy()) DeactivateSubtree(object);
    std::vector<Component*> components;
    for (auto& component : object._components)
        components.push_back(component.get());
    for (Component* component : components) {
        StopRoutinesOf(*component);
        if (component->_destroyed) continue;
        component->_destroyed = true;
        if (component->_created) Guarded(component, "OnComponentDestroyed", [&] { component->OnComponentDestroyed(); });
    }
    // A copy, because each destroyed child erases itself from the parent's list.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        DestroyObjectNow(child->sceneObject());

    Transform& transform = object.transform();
    if (Transform* parent = transform._parent) {
        auto& siblings = parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &transform), siblings.end());
        transform._parent = nullptr;
    } else if (object._scene) {
        auto& roots = object._scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
    // Left until the children are gone, so their callbacks can still reach this object and its
    // components through handles.
    for (Component* component : components)
        component->MarkDead();
    object.MarkDead();
    auto owned = _objects.find(&object);
    if (owned != _objects.end()) {
        _graveyard.push_back(std::move(owned->second));
        _objects.erase(owned);
    }
}

// Splits the queue before destroying anything: a Destroy called from a callback goes into the new
// queue and waits for a later frame instead of changing the list being walked.
void Runtime::RunDeferredDestroys() {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& pending : _pendingDestroys)
        (pending.atTime <= Time::time() ? due : later).push_back(pending);
    _pendingDestroys = std::move(later);
    // An earlier entry may have destroyed this target already, for instance when it was queued
    // twice or its parent came first.
    for (auto& pending : due)
        if (pending.life->object) Guarded(nullptr, "Destroy", [&] { DestroyImmediate(*pending.target); });
}

// The lists must be purged before the graveyards are cleared, since the purge asks the dead
// objects themselves whether they are alive.
void Runtime::FreeGraveyard() {
    if (_graveyard.empty() && _componentGraveyard.empty()) return;
    _components.erase(std::remove_if(_components.begin(), _components.end(),
                                     [](Component* component) { return !component->IsAlive(); }),
                      _components.end());
    _objectOrder.erase(std::remove_if(_objectOrder.begin(), _objectOrder.end(),
                                      [](SceneObject* object) { return !object->IsAlive(); }),
                       _objectOrder.end());
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](auto& r) { return r->finished; }),
                    _routines.end());
    _componentGraveyard.clear();
    _graveyard.clear();
}

// Moves a root, with its whole subtree, into the kept scene, where loading another scene does not
// unload it. Templates are left where they are without a message.
void Runtime::DontDestroyOnLoad(SceneObject& object) {
    if (object.transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects.", &object);
        return;
    }
    if (object.isTemplate()) return;
    MoveRoot(object, _keptScene);
}

void Runtime::MoveObjectToScene(SceneObject& object, const Scene& scene) {
    if (object.transform().parent()) throw std::invalid_argument("Only a root object can move to another scene.");
    if (object.isTemplate()) throw std::invalid_argument("A template belongs to no scene.");
    SceneContent* target = scene.handle() == _keptScene.scene.handle() ? &_keptScene : nullptr;
    for (auto& content : _scenes)
        if (!target && content->scene == scene) target = content.get();
    if (!target) throw std::invalid_argument("The scene \"" + scene.name() + "\" is not loaded.");
    MoveRoot(object, *target);
}

void Runtime::MoveRoot(SceneObject& object, SceneContent& scene) {
    if (object._scene == &scene) return;
    auto& roots = object._scene->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    scene.roots.push_back(&object);
    // Only the root is listed in a scene, but each object below it stores its scene as well, so
    // the whole subtree is walked.
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* next = stack.back();
        stack.pop_back();
        next->_scene = &scene;
        for (Transform* child : next->transform().children())
            stack.push_back(&child->sceneObject());
    }
}

// Returns a snapshot in creation order, so the caller may create or destroy objects while going
// through it. Inactive objects are included.
std::vector<SceneObject*> Runtime::SceneObjects() const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : _objectOrder)
        if (object->IsAlive() && !object->isTemplate()) found.push_back(object);
    return found;
}

std::vector<Component*> Runtime::LiveComponents() const {
    std::vector<Component*> found;
    for (Component* component : _components)
        if (component->IsAlive() && !component->sceneObject().isTemplate()) found.push_back(component);
    return found;
}

// With several matches the oldest active object wins.
SceneObject* Runtime::FindWithTag(std::string_view tag) const {
    for (SceneObject* object : SceneObjects())
        if (object->CompareTag(tag) && object->activeInHierarchy()) return object;
    return nullptr;
}

std::vector<SceneObject*> Runtime::FindSceneObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (SceneObject* object : SceneObjects())
        if (object->CompareTag(tag) && object->activeInHierarchy()) found.push_back(object);
    return found;
}

// A plain name matches an active object at any depth; a path must begin at a root.
// "Player/Arm/Hand" looks for a root "Player" and has its transform find "Arm/Hand"; if that
// fails, later roots of the same name are tried.
SceneObject* Runtime::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (SceneObject* object : SceneObjects()) {
        if (!object->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) {
            if (object->name() == nameOrPath) return object;
        } else if (!object->transform().parent() && object->name() == first) {
            if (Transform* found = object->transform().Find(nameOrPath.substr(slash + 1))) return &found->sceneObject();
        }
    }
    return nullptr;
}

// ---- scenes -------------------------------------------------------------------------------------------------------

void Runtime::SetBuildList(std::vector<std::string> sceneNames) {
    _buildList = std::move(sceneNames);
}

// A project without a list is fine and logs nothing. If the list is malformed, the error is logged
// and _buildList keeps its former content.
void Runtime::LoadBuildList() {
    if (!AssetDatabase::Exists("Scenes/BuildList")) return;
    auto document = AssetDatabase::ReadJson("Scenes/BuildList");
    if (!document) {
        Log::Error("The scene build list could not be read: " + document.error());
        return;
    }
    try {
        _buildList = document.value().at("scenes").get<std::vector<std::string>>();
    } catch (const std::exception& error) {
        Log::Error(std::string("The scene build list needs a \"scenes\" array of names: ") + error.what());
    }
}

// Only records the request; the load happens at the start of the next Step, so a caller's own
// scene is not torn down beneath it. A second request before then replaces the first, and a name
// listed twice means its first index.
void Runtime::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto it = std::find(_buildList.begin(), _buildList.end(), name);
    if (it == _buildList.end())
        throw std::invalid_argument("Scene '" + name + "' couldn't be loaded because it is not in the build list.");
    _pendingLoad = std::make_unique<PendingLoad>(PendingLoad{name, static_cast<int>(it - _buildList.begin()), mode});
}

void Runtime::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_buildList.size()))
        throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) +
                                " couldn't be loaded because it is not in the build list.");
    _pendingLoad = std::make_unique<PendingLoad>(PendingLoad{_buildList[buildIndex], buildIndex, mode});
}

// Each content has its own allocation, so the address that objects keep as their scene stays put
// when _scenes grows. Handles count up and are not reused within a runtime.
SceneContent* Runtime::NewSceneContent(const std::string& name, int buildIndex) {
    auto content = std::make_unique<SceneContent>();
    content->scene = Scene(_nextSceneHandle++, name, buildIndex);
    _scenes.push_back(std::move(content));
    return _scenes.back().get();
}

Scene Runtime::CreateScene(const std::string& name) {
    SceneContent* previous = _activeScene;
    _activeScene = NewSceneContent(name, -1);
    const Scene prev = previous ? previous->scene : Scene();
    // Walks a copy of the handlers so that one may add or remove handlers while it runs.
    // Exceptions reach the caller here.
    for (auto& [id, handler] : std::vector(_activeChangedHandlers))
        handler(prev, _activeScene->scene);
    return _activeScene->scene;
}

void Runtime::UnloadScene(SceneContent& content) {
    const std::vector<SceneObject*> roots = content.roots;
    for (SceneObject* root : roots)
        if (root->IsAlive()) DestroyObjectNow(*root);
    const Scene scene = content.scene;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& owned) { return owned.get() == &content; });
    if (_activeScene == &content) _activeScene = nullptr;
    // Holds the content until the function returns, while _scenes no longer lists it; handlers
    // therefore see the scene as not loaded.
    std::unique_ptr<SceneContent> removed = std::move(*it);
    _scenes.erase(it);
    for (auto& [id, handler] : std::vector(_unloadedHandlers))
        Guarded(nullptr, "sceneUnloaded", [&, &handler = handler] { handler(scene); });
}

void Runtime::PerformSceneLoad() {
    if (!_pendingLoad) return;
    const PendingLoad load = *_pendingLoad;
    // Cleared before the work starts, so a LoadScene called from a callback during this load is
    // kept for the next frame.
    _pendingLoad.reset();
    // Taken before unloading, which clears the active scene, so that the change handlers can still
    // be told what was active.
    const Scene previous = _activeScene ? _activeScene->scene : Scene();
    if (load.mode == LoadSceneMode::Single) {
        while (!_scenes.empty())
            UnloadScene(*_scenes.front());
    }
    SceneContent* content = NewSceneContent(load.name, load.buildIndex);
    std::vector<SceneObject*> built;
    // If building throws, the error is logged and the load goes on with the roots made so far. The
    // build scope closes with this lambda, before the roots are activated.
    Guarded(nullptr, "Scene load", [&] {
        BuildScope scope(*this);
        built = SceneBuilder::BuildScene(*this, *content, load.name);
    });
    // An additive load leaves the active scene alone unless there is none.
    if (load.mode == LoadSceneMode::Single || !_activeScene) _activeScene = content;
    // Created and enabled callbacks run here, ahead of both groups of scene handlers; start steps
    // follow later in the frame.
    for (SceneObject* root : std::vector(content->roots))
        Activate(*root);
    if (_activeScene == content)
        for (auto& [id, handler] : std::vector(_activeChangedHandlers))
            Guarded(nullptr, "activeSceneChanged", [&, &handler = handler] { handler(previous, content->scene); });
    for (auto& [id, handler] : std::vector(_loadedHandlers))
        Guarded(nullptr, "sceneLoaded", [&, &handler = handler] { handler(content->scene, load.mode); });
}

Scene Runtime::GetActiveScene() const {
    return _activeScene ? _activeScene->scene : Scene();
}

bool Runtime::IsLoaded(const Scene& scene) const {
    if (scene.handle() == _keptScene.scene.handle()) return true;
    return std::any_of(_scenes.begin(), _scenes.end(), [&](auto& c) { return c->scene == scene; });
}

std::vector<SceneObject*> Runtime::RootsOf(const Scene& scene) const {
    if (scene.handle() == _keptScene.scene.handle()) return _keptScene.roots;
    for (auto& content : _scenes)
        if (content->scene == scene) return content->roots;
    return {};
}

// The three kinds of handler share one id counter, so an id names a single handler and
// RemoveSceneHandler can search the lists without knowing its kind.
std::uint64_t Runtime::OnSceneUnloaded(SceneUnloadedHandler handler) {
    _unloadedHandlers.emplace_back(_nextHandlerId, std::move(handler));
    return _nextHandlerId++;
}

std::uint64_t Runtime::OnActiveSceneChanged(ActiveSceneChangedHandler handler) {
    _activeChangedHandlers.emplace_back(_nextHandlerId, std::move(handler));
    return _nextHandlerId++;
}

std::uint64_t Runtime::OnSceneLoaded(SceneLoadedHandler handler) {
    _loadedHandlers.emplace_back(_nextHandlerId, std::move(handler));
    return _nextHandlerId++;
}

void Runtime::RemoveSceneHandler(std::uint64_t id) {
    auto drop = [id](auto& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [id](auto& entry) { return entry.first == id; }),
                   list.end());
    };
    drop(_unloadedHandlers);
    drop(_activeChangedHandlers);
    drop(_loadedHandlers);
}

bool Scene::isLoaded() const {
    return Runtime::HasCurrent() && Runtime::Current().IsLoaded(*this);
}

std::vector<SceneObject*> Scene::GetRootSceneObjects() const {
    return Runtime::HasCurrent() ? Runtime::Current().RootsOf(*this) : std::vector<SceneObject*>{};
}

// ---- routines -----------------------------------------------------------------------------------------------------

std::shared_ptr<RoutineRecord> Runtime::StartRoutine(Component& owner, Routine routine) {
    // Takes the coroutine over from the Routine and lists the record before the first step, so
    // that stopping the owner's routines during that step finds it. The step runs at once, and a
    // routine without a wait is already finished on return.
    auto record = std::make_shared<RoutineRecord>();
    record->owner = &owner;
    record->ownerLife = owner.life();
    record->top = routine.release();
    record->resumePoint = record->top;
    _routines.push_back(record);
    record->Resume(runningRoutine);
    return record;
}

void Runtime::StopRoutine(const std::shared_ptr<RoutineRecord>& record) {
    if (record) record->Stop();
}

// The copied list keeps its records alive and unaffected by changes while routines end, since
// destroying a coroutine runs the destructors of its locals.
void Runtime::StopRoutinesOf(const Component& owner) {
    for (auto& record : std::vector(_routines))
        if (record->owner == &owner) record->Stop();
}

// The NextFrame phase also serves the Seconds and Until waits; the other two phases serve only
// their own kind. Walking a copy means that a routine which waits for the same phase again is
// resumed once per pass.
void Runtime::RunRoutines(RoutineWait phase) {
    const int frame = Time::frameCount();
    for (auto& record : std::vector(_routines)) {
        if (record->finished || record->running) continue;
        if (record->wait == RoutineWait::EndOfFrame || record->wait == RoutineWait::FixedUpdate) {
            // A routine suspended in frame 10 becomes eligible in frame 11. End-of-frame and
            // fixed-update waits skip this test, so they can resume within the frame that began
            // them.
            if (record->wait != phase) continue;
        } else if (phase != RoutineWait::NextFrame || record->suspendedFrame >= frame) {
            continue;
        }
        auto life = record->ownerLife.lock();
        // The life test must come first, because the owner may be freed and must not be
        // dereferenced then.
        if (!life || !life->object || !record->owner->sceneObject().activeInHierarchy()) {
            record->Stop();
            continue;
        }
        bool ready = true;
        if (record->wait == RoutineWait::Seconds) ready = Time::time() + 1e-6f >= record->untilTime;
        if (record->wait == RoutineWait::Until) {
            // Starts as false so that a predicate that throws counts as not ready; it is asked
            // again in the next frame.
            ready = false;
            Guarded(record->owner, "WaitUntil", [&] { ready = record->predicate(); });
        }
        if (ready) record->Resume(runningRoutine);
    }
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](auto& r) { return r->finished; }),
                    _routines.end());
}

void RoutineRecord::Resume(RoutineRecord*& running) {
    RoutineRecord* previous = running;
    running = this;
    this->running = true;
    // An exception in the coroutine body is stored in its promise and does not come out of this
    // call. When a nested routine ends, control passes straight on to the one awaiting it, so a
    // single call may run through several levels.
    resumePoint.resume();
    this->running = false;
    running = previous;
    if (top.done() || stopRequested) Finish();
}

// A coroutine must not be destroyed while it is executing, so a routine that stops itself is only
// flagged, and Resume finishes it once it has suspended.
void RoutineRecord::Stop() {
    if (finished) return;
    if (running) {
        stopRequested = true;
        return;
    }
    Finish();
}

// Logs an exception that escaped the outermost routine, then frees the coroutine. Destroying the
// outermost frame also ends the nested routines it holds, as their Routine objects live inside it.
void RoutineRecord::Finish() {
    if (finished) return;
    // Set first, so a Stop called by a destructor inside the coroutine, or the later call from
    // ~RoutineRecord, does nothing.
    finished = true;
    if (top && top.done() && top.promise().error) {
        try {
            std::rethrow_exception(top.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine: ") + e.what(), ownerLife.lock() ? owner : nullptr);
        } catch (...) {
            Log::Error("Routine: unknown exception", ownerLife.lock() ? owner : nullptr);
        }
    }
    if (top) std::exchange(top, {}).destroy();
}

} // namespace Engine
