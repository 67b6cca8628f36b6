/*
 * Checks how components with one registered instance per type are registered, looked up, kept
 * across scene loads and forgotten again. Spawn builds an object inside a build scope, so that the
 * duplicate flag is set before activation runs the creation step; the tests then compare
 * instance() with the active state of the objects. The first tests build their objects in code and
 * step frames to let deferred destruction finish. The scene tests write a small assets folder,
 * load Level from it repeatedly and tell a kept object from a reloaded one by the scene that owns
 * it.
 */
#include "Scripts/Custom/Core/SingletonComponent.hpp"
#include "Scripts/Custom/Core/SingletonAttacher.hpp"
#include "Scripts/Custom/Core/SingletonSerializedComponent.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "tests/support/HeadlessRuntime.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Vantor::Testing {
namespace {

// Not kept across scenes, so its tests exercise registration and the duplicate rule without any
// move to the kept scene.
class LocalSingleton : public SingletonComponent<LocalSingleton> {
public:
    bool isKeepAcrossScenes() const override { return false; }
};

// Differs from LocalSingleton in nothing but its type, which is enough to need a registration of
// its own.
class OtherSingleton : public SingletonComponent<OtherSingleton> {
public:
    bool isKeepAcrossScenes() const override { return false; }
};

class KeptSingleton : public SingletonComponent<KeptSingleton> {
public:
    bool isKeepAcrossScenes() const override { return true; }
};

class KeptSerializedSingleton : public SingletonSerializedComponent<KeptSerializedSingleton> {
public:
    bool isKeepAcrossScenes() const override { return true; }
};

class LocalSerializedSingleton : public SingletonSerializedComponent<LocalSerializedSingleton> {
public:
    bool isKeepAcrossScenes() const override { return false; }
};

// Has no singleton base and so no duplicate rule; SingletonAttacher has to find it from outside.
class PlainComponent : public Engine::Component {};

// Level.json names its component types as text, so both kept types are registered by name for the
// scene loader to create them.
ENGINE_REGISTER_COMPONENT(KeptSingleton);
ENGINE_REGISTER_COMPONENT(KeptSerializedSingleton);

// Adds T to a new object with the duplicate rule set before the creation step runs, as a scene document would.
template <class T>
T& Spawn(const std::string& name, bool inactiveIfDuplicate = true) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::SceneObject* object = nullptr;
    T* component = nullptr;
    {
        // While this scope is open the creation step of the added component is held back. Without
        // it AddComponent would run that step at once, and the flag below would be set too late to
        // matter.
        Engine::Runtime::BuildScope building(runtime);
        object = &Engine::SceneObject::Create(name);
        component = &object->AddComponent<T>();
        component->isInactiveIfDuplicate(inactiveIfDuplicate);
    }
    // Runs the creation step, now that the scope is closed. This is where a duplicate is noticed
    // and its object switched off.
    runtime.Activate(*object);
    return *component;
}

using SingletonComponentTest = Engine::Testing::HeadlessRuntimeTest;

TEST_F(SingletonComponentTest, FirstCreatedIsRegisteredAndDuplicatesFollowTheirFlag) {
    // Both passes share one runtime, so the second depends on the first having destroyed its two
    // objects.
    for (const bool inactiveIfDuplicate : {true, false}) {
        SCOPED_TRACE(inactiveIfDuplicate);
        LocalSingleton& first = Spawn<LocalSingleton>("first");
        LocalSingleton& duplicate = Spawn<LocalSingleton>("duplicate", inactiveIfDuplicate);
        EXPECT_EQ(LocalSingleton::instance(), &first);
        // With the flag true the duplicate's object is switched off, with false it keeps running.
        // In neither case does it replace the first as the instance.
        EXPECT_EQ(duplicate.sceneObject().activeSelf(), !inactiveIfDuplicate);
        EXPECT_TRUE(duplicate.IsAlive()) << "a duplicate is never destroyed";
        EXPECT_TRUE(first.sceneObject().activeSelf());
        Engine::Destroy(first.sceneObject());
        Engine::Destroy(duplicate.sceneObject());
        // Engine::Destroy is deferred, and this frame carries it out. Otherwise the next pass
        // would still find the old instance and its own first would count as a duplicate.
        StepFrames(1);
    }
}

// A duplicate on the instance's own object must not switch the instance off with it.
TEST_F(SingletonComponentTest, ADuplicateOnTheInstancesObjectIsDisabledWithAWarning) {
    LocalSingleton& first = Spawn<LocalSingleton>("shared");
    // No build scope here: the object is already active, so the creation step runs inside
    // AddComponent with the flag at its default.
    LocalSingleton& second = first.sceneObject().AddComponent<LocalSingleton>();
    EXPECT_EQ(LocalSingleton::instance(), &first);
    EXPECT_TRUE(first.sceneObject().activeSelf());
    EXPECT_TRUE(first.isActiveAndEnabled());
    // Just the second component is disabled. Switching off the object, as for a duplicate
    // elsewhere, would stop the first one too.
    EXPECT_FALSE(second.enabled());
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "only the first is the instance"), 1);
}

TEST_F(SingletonComponentTest, EachTypeHasItsOwnRegistration) {
    LocalSingleton& local = Spawn<LocalSingleton>("local");
    // Spawned with the flag on, so this object would end up inactive if the two types shared a
    // registration.
    OtherSingleton& other = Spawn<OtherSingleton>("other");
    EXPECT_EQ(LocalSingleton::instance(), &local);
    EXPECT_EQ(OtherSingleton::instance(), &other);
    EXPECT_TRUE(other.sceneObject().activeSelf()) << "another type is no duplicate";
}

TEST_F(SingletonComponentTest, NoComponentMeansNullOnEveryAccessUntilOneAppears) {
    EXPECT_EQ(LocalSingleton::instance(), nullptr);
    EXPECT_EQ(LocalSingleton::instance(), nullptr);
    Engine::SceneObject& object = Engine::SceneObject::Create("late");
    LocalSingleton& late = object.AddComponent<LocalSingleton>();
    EXPECT_EQ(LocalSingleton::instance(), &late) << "an empty answer is not cached";
}

TEST_F(SingletonComponentTest, InactiveObjectsAreNotFound) {
    Engine::SceneObject& object = Engine::SceneObject::Create("hidden");
    object.SetActive(false);
    // A component on an inactive object is neither registered when added nor found by the lookup.
    // It becomes the instance once its object is active.
    object.AddComponent<LocalSingleton>();
    EXPECT_EQ(LocalSingleton::instance(), nullptr);
    object.SetActive(true);
    EXPECT_EQ(LocalSingleton::instance(), object.GetComponent<LocalSingleton>());
}

TEST_F(SingletonComponentTest, ADestroyedInstanceIsLookedUpAgainAndTheNextOneRegisters) {
    LocalSingleton& first = Spawn<LocalSingleton>("first");
    // Left running on purpose: the lookup skips inactive objects, so a switched-off duplicate
    // could not take over below.
    LocalSingleton& running = Spawn<LocalSingleton>("running duplicate", false);
    ASSERT_EQ(LocalSingleton::instance(), &first);

    Engine::Destroy(first.sceneObject());
    StepFrames(1);
    EXPECT_EQ(LocalSingleton::instance(), &running) << "the lookup finds the duplicate that was left running";

    running.Destroy();
    StepFrames(1);
    EXPECT_EQ(LocalSingleton::instance(), nullptr);
    LocalSingleton& next = Spawn<LocalSingleton>("next");
    // No lookup is made by the test between these two spawns, so the creation steps alone settle
    // that next is the instance and after the duplicate.
    LocalSingleton& after = Spawn<LocalSingleton>("after");
    EXPECT_EQ(LocalSingleton::instance(), &next);
    EXPECT_FALSE(after.sceneObject().activeSelf());
}

TEST_F(SingletonComponentTest, DestroyingADuplicateKeepsTheRegisteredInstance) {
    LocalSingleton& first = Spawn<LocalSingleton>("first");
    LocalSingleton& duplicate = Spawn<LocalSingleton>("duplicate", false);
    // Taken before the destruction, because the plain C++ reference must not be used afterwards.
    // The Ref turns false once the object is gone.
    const Engine::Ref<Engine::SceneObject> duplicateObject = duplicate.sceneObject().ref();
    // Destroying a component that is not the registered one must leave the registration alone.
    duplicate.Destroy();
    StepFrames(1);
    EXPECT_FALSE(duplicateObject);
    // A third component must still see the first as registered and stand down.
    LocalSingleton& third = Spawn<LocalSingleton>("third");
    EXPECT_EQ(LocalSingleton::instance(), &first);
    EXPECT_FALSE(third.sceneObject().activeSelf());
}

TEST_F(SingletonComponentTest, DestroyForgetsAtOnceAndRemovesTheObjectAtTheEndOfTheFrame) {
    LocalSingleton& first = Spawn<LocalSingleton>("first");
    // The registration is cleared at once although the object lives until the frame ends. That is
    // why second, spawned in the same frame, is not treated as a duplicate.
    first.Destroy();
    EXPECT_TRUE(first.IsAlive()) << "the destruction itself waits for the end of the frame";
    LocalSingleton& second = Spawn<LocalSingleton>("second");
    EXPECT_EQ(LocalSingleton::instance(), &second);
    EXPECT_TRUE(second.sceneObject().activeSelf());
    // The late destruction of first must not clear the registration, which belongs to second by
    // now.
    StepFrames(1);
    EXPECT_EQ(LocalSingleton::instance(), &second);
}

TEST_F(SingletonComponentTest, ASerializedSingletonFollowsTheSameRules) {
    LocalSerializedSingleton& first = Spawn<LocalSerializedSingleton>("first");
    LocalSerializedSingleton& duplicate = Spawn<LocalSerializedSingleton>("duplicate");
    EXPECT_EQ(LocalSerializedSingleton::instance(), &first);
    EXPECT_FALSE(duplicate.sceneObject().activeSelf());
    EXPECT_TRUE(first.isInactiveIfDuplicate()) << "on by default";
}

using SingletonAttacherTest = Engine::Testing::HeadlessRuntimeTest;

TEST_F(SingletonAttacherTest, FindsCachesAndLooksUpAgainAfterDestruction) {
    EXPECT_EQ(SingletonAttacher<PlainComponent>::instance(), nullptr);
    Engine::SceneObject& hidden = Engine::SceneObject::Create("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<PlainComponent>();
    EXPECT_EQ(SingletonAttacher<PlainComponent>::instance(), nullptr);

    PlainComponent& first = Engine::SceneObject::Create("first").AddComponent<PlainComponent>();
    PlainComponent& second = Engine::SceneObject::Create("second").AddComponent<PlainComponent>();
    EXPECT_EQ(SingletonAttacher<PlainComponent>::instance(), &first);
    // Deactivating does not drop a cached result. An inactive object is skipped by a new search,
    // but no new search is made while the cached component lives.
    first.sceneObject().SetActive(false);
    EXPECT_EQ(SingletonAttacher<PlainComponent>::instance(), &first) << "cached while it lives";

    Engine::Destroy(first.sceneObject());
    StepFrames(1);
    // The cached component is dead, so the search runs again. The hidden object still exists but
    // is inactive, which leaves second.
    EXPECT_EQ(SingletonAttacher<PlainComponent>::instance(), &second);
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // An ofstream does not create folders, and opening a file in a folder that does not exist
    // would fail without an exception.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Keeping across loads needs real scenes: a private assets folder with a build list.
class SingletonSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStderrEnabled(false);
        // The scene files are written before the runtime is constructed, so they are in place
        // whenever it reads them.
        Write(assets.path() / "Scenes/BuildList.json", R"({"scenes": ["Level"]})");
        Write(assets.path() / "Scenes/Level.json", R"({"objects": [
            {"name": "kept", "components": [{"type": "KeptSingleton"}]},
            {"name": "keptSerialized", "components": [{"type": "KeptSerializedSingleton"}]}]})");
        Engine::RuntimeOptions options;
        options.assetsRoot = assets.path();
        options.dataFolder = data.path();
        runtime = std::make_unique<Engine::Runtime>(options);
    }
    void TearDown() override {
        // Destroys the runtime while both folders still exist and stderr logging is still off,
        // then turns logging on again for later tests.
        runtime.reset();
        Engine::Log::SetStderrEnabled(true);
    }
    void Load() {
        runtime->LoadScene("Level");
        // One frame follows the load, so the tests look at the scene after the load and any
        // pending destruction.
        runtime->Step();
    }
    static bool IsKept(const Engine::Component& component) {
        return component.sceneObject().scene().name() == "DontDestroyOnLoad";
    }

    // Members are destroyed in reverse order, so the folders and the log capture, declared before
    // the runtime, outlive it.
    Engine::Testing::ScopedTempFolder assets{"singleton-scenes"};
    Engine::Testing::ScopedTempFolder data{"singleton-data"};
    Engine::LogCapture log;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(SingletonSceneTest, TheFirstInstanceSurvivesReloadsAndTheReloadedCopyIsADuplicate) {
    Load();
    KeptSingleton* first = KeptSingleton::instance();
    KeptSerializedSingleton* firstSerialized = KeptSerializedSingleton::instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstSerialized, nullptr);
    EXPECT_TRUE(IsKept(*first));
    EXPECT_TRUE(IsKept(*firstSerialized));

    // The second reload shows that copies do not pile up: the copy of the first reload goes away
    // with its scene, so the count stays at two.
    for (int reload = 0; reload < 2; ++reload) {
        Load();
        EXPECT_EQ(KeptSingleton::instance(), first);
        EXPECT_EQ(KeptSerializedSingleton::instance(), firstSerialized);
        // The argument true includes inactive objects. The copy has been switched off, so a search
        // of active objects alone would not return it.
        const auto all = Engine::FindObjectsOfType<KeptSingleton>(true);
        ASSERT_EQ(all.size(), 2u) << "the kept one and this load's copy";
        const KeptSingleton* copy = all[0] == first ? all[1] : all[0];
        EXPECT_FALSE(copy->sceneObject().activeSelf());
        EXPECT_FALSE(IsKept(*copy));
    }
    // A duplicate on an object of its own stands down silently, unlike one that shares the
    // instance's object.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(SingletonSceneTest, AfterDestroyTheNextInstanceIsKeptAgain) {
    Load();
    KeptSingleton* first = KeptSingleton::instance();
    ASSERT_NE(first, nullptr);
    first->Destroy();
    Load();
    KeptSingleton* next = KeptSingleton::instance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_TRUE(next->sceneObject().activeSelf());
    EXPECT_TRUE(IsKept(*next)) << "the kept-object record was cleared with the registration";
    Load();
    EXPECT_EQ(KeptSingleton::instance(), next);
}

TEST_F(SingletonSceneTest, AnInstanceFoundBeforeItsCreationStepIsStillKept) {
    Engine::SceneObject* object = nullptr;
    KeptSingleton* component = nullptr;
    // Level is not loaded here, so the component built below is the only KeptSingleton and nothing
    // else can be the instance.
    runtime->CreateScene("Code");
    {
        Engine::Runtime::BuildScope building(*runtime);
        object = &Engine::SceneObject::Create("early");
        component = &object->AddComponent<KeptSingleton>();
        EXPECT_EQ(KeptSingleton::instance(), component) << "the lookup registers it before it is created";
    }
    // The creation step now meets a registration that is the component itself. It has to compare
    // identities, not just ask whether one exists, and must still do the keeping.
    runtime->Activate(*object);
    EXPECT_TRUE(object->activeSelf()) << "its own creation step finds itself registered, not a duplicate";
    EXPECT_TRUE(IsKept(*component));
}

} // namespace
} // namespace Vantor::Testing
