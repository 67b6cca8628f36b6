/*
 * Loads scenes by name or build index through a Runtime and checks when the switch happens, what
 * survives it and how faulty files are reported. SetUp writes a build list and two scenes before
 * it constructs the runtime. LoadScene only asks for the load and the next Step carries it out, so
 * a test has to step before it looks for the new objects. Recorder components note what happens to
 * them in one static list, from which the tests read the order of events.
 */
#include "engine/core/MissingScript.hpp"
#include "engine/core/Objects.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace Engine::Testing {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // when the function returns.
    std::ofstream(file) << text;
}

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        // The list is shared by all tests in the process, and steps left by an earlier one could
        // satisfy or spoil a check here.
        Recorder::Steps().clear();
        // The place in this list is the build index, so LoadScene(0) means First.
        Write(assets.path() / "Scenes/BuildList.json", R"({"scenes": ["First", "Second"]})");
        Write(assets.path() / "Scenes/First.json", R"({"objects": [
            {"name": "one", "components": [{"type": "Recorder", "fields": {"value": 1}}]}]})");
        // Both references of "two" point to its own child, which comes later in the text, so they
        // can be resolved only once that child exists. One asks for the object itself and the
        // other for the Recorder on it. The child is inactive, which must not keep it from being
        // found.
        Write(assets.path() / "Scenes/Second.json", R"({"objects": [
            {"name": "two", "id": "two", "position": [1, 2, 3], "rotation": [0, 90, 0],
             "components": [{"type": "Recorder", "fields": {"value": 2, "target": {"ref": "pointed"},
                             "peer": {"ref": "pointed", "component": "Recorder"}}}],
             "children": [{"name": "pointed", "id": "pointed", "active": false,
                           "components": [{"type": "Recorder"}]}]}]})");
        RuntimeOptions options;
        options.assetsRoot = assets.path();
        options.dataFolder = data.path();
        runtime = std::make_unique<Runtime>(options);
    }
    void TearDown() override {
        runtime.reset();
        Log::SetStderrEnabled(true);
    }

    ScopedTempFolder assets{"scenes"};
    ScopedTempFolder data{"data"};
    LogCapture log;
    std::unique_ptr<Runtime> runtime;
};

// Callbacks and recorded steps are checked side by side: the callbacks show the order of scene
// events, the steps the order in which objects go and come.
TEST_F(SceneLoadTest, LoadTakesEffectNextFrameAndDestroysTheOldSceneFirst) {
    std::vector<std::string> events;
    runtime->OnSceneUnloaded([&](Scene s) { events.push_back("unloaded " + s.name()); });
    runtime->OnActiveSceneChanged([&](Scene, Scene next) { events.push_back("active " + next.name()); });
    runtime->OnSceneLoaded([&](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
    ASSERT_EQ(runtime->buildList(), (std::vector<std::string>{"First", "Second"}));

    runtime->LoadScene(0);
    EXPECT_FALSE(runtime->GetActiveScene().IsValid()) << "nothing happens within the call";
    runtime->Step();
    EXPECT_EQ(runtime->GetActiveScene().name(), "First");
    EXPECT_EQ(runtime->GetActiveScene().buildIndex(), 0);
    ASSERT_NE(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>()->value, 1);

    // Drops the steps of the first load, so the positions compared below belong to the switch
    // alone.
    Recorder::Steps().clear();
    runtime->LoadScene("Second");
    EXPECT_EQ(FindObjectOfType<Recorder>()->value, 1) << "the old scene goes on until the next frame";
    runtime->Step();
    const auto& steps = Recorder::Steps();
    // Gives the position of a step in the list, or steps.size() if it is absent. That is why the
    // destruction is first asserted to lie below the size.
    auto at = [&](const std::string& s) { return std::find(steps.begin(), steps.end(), s) - steps.begin(); };
    ASSERT_LT(at("one:destroyed@2"), static_cast<long>(steps.size()));
    // Both steps carry @2, since the old object goes and the new one comes within the same second
    // Step.
    EXPECT_LT(at("one:destroyed@2"), at("two:created@2"));
    // The first load has no earlier scene, so no unload comes before it. On the second, First is
    // reported unloaded before Second becomes active, and the loaded callback comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"active First", "loaded First", "unloaded First", "active Second",
                                                "loaded Second"}));
}

TEST_F(SceneLoadTest, SceneDocumentsSetPosesAndResolveReferences) {
    runtime->LoadScene("Second");
    runtime->Step();
    // The other Recorder sits on the inactive child, so this lookup is expected to give the one on
    // "two".
    Recorder* two = FindObjectOfType<Recorder>();
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->transform().position(), Vector3(1, 2, 3));
    // A turn of 90 degrees about the y axis takes forward, (0, 0, 1), to right, (1, 0, 0).
    EXPECT_EQ(two->transform().forward(), Vector3::right);
    ASSERT_TRUE(two->target);
    EXPECT_EQ(two->target->name(), "pointed");
    EXPECT_FALSE(two->target->activeSelf());
    EXPECT_EQ(two->peer.Get(), two->target->GetComponent<Recorder>());
    // The Recorder on the inactive child exists, as peer has just shown, yet its created step has
    // not run.
    EXPECT_FALSE(Recorder::Has("pointed:created@1")) << "inactive objects are not created";
}

TEST_F(SceneLoadTest, KeptObjectsSurviveASingleLoad) {
    runtime->LoadScene("First");
    runtime->Step();
    SceneObject& kept = SceneObject::Create("kept");
    DontDestroyOnLoad(kept);
    // A plain reference would dangle if the load destroyed the object, while a Ref can still be
    // tested afterwards.
    Ref<SceneObject> handle = kept.ref();
    runtime->LoadScene("First");
    runtime->Step();
    EXPECT_TRUE(handle);
    // First is loaded over itself, so a count of 2 would mean that the Recorder of the old copy
    // had stayed.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
}

// Moving a kept object into the active scene undoes DontDestroyOnLoad. The child is never moved by
// itself and must share the fate of its root.
TEST_F(SceneLoadTest, ObjectMovedOutOfTheKeptSceneGoesWithTheLevel) {
    runtime->LoadScene("First");
    runtime->Step();
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child");
    child.transform().SetParent(&root.transform(), false);
    DontDestroyOnLoad(root);
    MoveObjectToScene(root, runtime->GetActiveScene());
    const auto roots = runtime->GetActiveScene().GetRootSceneObjects();
    EXPECT_NE(std::find(roots.begin(), roots.end(), &root), roots.end());
    // The handles are taken before the load, because root and child may no longer be touched after
    // it.
    Ref<SceneObject> rootHandle = root.ref(), childHandle = child.ref();
    runtime->LoadScene("Second");
    runtime->Step();
    EXPECT_FALSE(rootHandle);
    EXPECT_FALSE(childHandle);
}

// Three moves are refused: a child that still hangs on a parent, a template object, and a live
// root sent to a Scene value made by hand that no load produced. The last check shows that the
// refused child keeps its parent.
TEST_F(SceneLoadTest, OnlyLiveRootsMoveToLoadedScenes) {
    runtime->LoadScene("First");
    runtime->Step();
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child");
    child.transform().SetParent(&root.transform(), false);
    SceneObject& pattern = runtime->CreateTemplateObject("template");
    const Scene active = runtime->GetActiveScene();
    EXPECT_THROW(MoveObjectToScene(child, active), std::invalid_argument);
    EXPECT_THROW(MoveObjectToScene(pattern, active), std::invalid_argument);
    EXPECT_THROW(MoveObjectToScene(root, Scene(987654, "Gone", -1)), std::invalid_argument);
    EXPECT_EQ(child.transform().parent(), &root.transform());
}

TEST_F(SceneLoadTest, BadScenesAreClearErrors) {
    // An unknown name or an index past the two listed scenes throws within the call. A broken file
    // comes to light only in the following Step, where it is logged instead of thrown.
    EXPECT_THROW(runtime->LoadScene("Missing"), std::invalid_argument);
    EXPECT_THROW(runtime->LoadScene(5), std::out_of_range);
    // Replaces the scene from SetUp with text that breaks off after a comma. The runtime exists
    // already, so the file has to be read at load time.
    Write(assets.path() / "Scenes/First.json", R"({"objects": [ {"name": "broken", )");
    runtime->LoadScene("First");
    runtime->Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "First"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "line"), 1) << "the parse error says where";
    // Even a failed load leaves a valid active scene behind.
    EXPECT_TRUE(runtime->GetActiveScene().IsValid());
}

// The unknown type is an error and the unreadable value a warning. Neither stops the load: the
// Recorder after the unknown entry is still added and its value stays 0.
TEST_F(SceneLoadTest, UnknownComponentTypesAndFieldsOfTheWrongTypeAreReportedNotFatal) {
    Write(assets.path() / "Scenes/First.json", R"({"objects": [{"name": "x", "components": [
        {"type": "NoSuchComponent"}, {"type": "Recorder", "fields": {"value": "seven"}}]}]})");
    runtime->LoadScene("First");
    runtime->Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchComponent"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'value'"), 1);
    ASSERT_NE(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>()->value, 0);
}

// The unknown type leaves its mark in the component list, with its name and fields, and a copy keeps the mark.
TEST_F(SceneLoadTest, UnknownComponentTypesLeaveAMissingScriptMark) {
    // The list holds an unknown type, a known one and an entry with no type at all, and only the
    // last is to vanish.
    Write(assets.path() / "Scenes/First.json", R"({"objects": [{"name": "x", "components": [
        {"type": "NoSuchComponent", "fields": {"speed": 3}}, {"type": "Recorder"}, {}]}]})");
    runtime->LoadScene("First");
    runtime->Step();
    Recorder* recorder = FindObjectOfType<Recorder>();
    ASSERT_NE(recorder, nullptr);
    // Runs the same checks on the loaded object and on a fresh copy of it.
    for (const SceneObject* object : {&recorder->sceneObject(), &Instantiate(recorder->sceneObject())}) {
        const auto& components = object->components();
        ASSERT_EQ(components.size(), 3u)
            << "the transform, the mark and the recorder; the entry without a type is dropped";
        // The transform takes place 0 and the rest follow in file order, so the mark stands at 1,
        // where the unknown component would have been. The cast gives null for any other class.
        const auto* missing = dynamic_cast<const MissingScript*>(components[1].get());
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->scriptType(), "NoSuchComponent");
        EXPECT_EQ(missing->fields(), nlohmann::json({{"speed", 3}}));
    }
}

} // namespace
} // namespace Engine::Testing
