/*
 * Writes small JSON scenes to a temporary assets folder, has the scene builder turn them into
 * objects, and checks both the objects and the log lines about whatever was left out. Each test
 * goes through BuildScene, which builds into the active content of the runtime made in SetUp.
 * Tests that build several scenes clear the log before each further one, so that a count stems
 * from a single build. Those that loop over bad input also destroy the root they built, so that
 * objects do not pile up in the shared runtime.
 */
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Transform.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace Engine::Testing {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    // An ofstream does not create missing folders, so the first scene written by a test needs
    // this.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A chain of objects n0 > n1 > ... each the only child of the one before.
std::string NestedObjects(int depth) {
    // One loop opens the levels and a second closes them, so the depth costs no recursion here.
    // Depth 2 gives {"name": "n0", "children": [{"name": "n1", "children": []}]}.
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += R"({"name": "n)" + std::to_string(level) + R"(", "children": [)";
    for (int level = 0; level < depth; ++level)
        text += "]}";
    return text;
}

// Counts the start itself, so an object without children gives 1. It follows the first child only,
// which is enough for the chains of NestedObjects, and loops instead of recursing.
int DepthBelow(const Transform& transform) {
    int depth = 1;
    for (const Transform* at = &transform; at->childCount() > 0; at = &at->GetChild(0))
        ++depth;
    return depth;
}

class SceneBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests provoke errors on purpose. The switch is static and outlasts the fixture, so
        // TearDown has to turn it back on.
        Log::SetStderrEnabled(false);
        RuntimeOptions options;
        options.assetsRoot = assets.path();
        runtime = std::make_unique<Runtime>(options);
        runtime->CreateScene("Test");
    }
    void TearDown() override {
        // The runtime goes first, so that anything it logs on its way down still stays off stderr.
        runtime.reset();
        Log::SetStderrEnabled(true);
    }

    // The objects text lands between the brackets of the "objects" array, so callers pass bare
    // entries, separated by commas if there are several. Using a name again overwrites its file,
    // which the looping tests rely on.
    std::vector<SceneObject*> BuildScene(const std::string& name, const std::string& objects) {
        Write(assets.path() / ("Scenes/" + name + ".json"), R"({"objects": [)" + objects + "]}");
        return SceneBuilder::BuildScene(*runtime, *runtime->ActiveContent(), name);
    }

    // Members are destroyed in reverse order, so the folder outlives the runtime that reads from
    // it even without TearDown.
    ScopedTempFolder assets{"builder"};
    LogCapture log;
    std::unique_ptr<Runtime> runtime;
};

// Of n0 to n149 the first 100 remain, and everything from n100 down is cut with one error for the
// whole chain. Its path ends at n99, the deepest object kept. The second scene has exactly 100
// levels and must pass silently, which fixes the boundary.
TEST_F(SceneBuilderTest, HierarchiesDeeperThanTheLimitAreCutWithTheFileAndThePath) {
    const auto roots = BuildScene("Deep", NestedObjects(150));
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(DepthBelow(roots[0]->transform()), 100);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Scenes/Deep.json: object 'n0/n1/n2/"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "/n99' nests deeper than 100 levels"), 1);

    log.Clear();
    EXPECT_EQ(DepthBelow(BuildScene("AtTheLimit", NestedObjects(100))[0]->transform()), 100);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A second limit guards the file as a whole and names no object path. The 150 objects of the test
// above make 302 nested brackets, two for each object and two around them, so that scene stays
// under 512 and meets the limit on objects instead.
TEST_F(SceneBuilderTest, AHundredThousandLevelsAreRefusedAsAWholeWithoutRecursing) {
    EXPECT_TRUE(BuildScene("Abyss", NestedObjects(100000)).empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "Scenes/Abyss.json' nests deeper than 512 levels"), 1);
}

TEST_F(SceneBuilderTest, ObjectFieldsOfTheWrongTypeWarnWithFileAndFieldAndKeepTheDefault) {
    struct Case {
        const char* object;
        const char* warning;
    };
    // The first case has no usable name, so its message says just "object:" while the others quote
    // 'x'. Layers 1e20 and 100000000000000000000 fail as field values, but 32 and -1 are readable
    // integers outside 0 to 31 and get a message of their own. The position 1e39 fits a double but
    // not a float, whose largest value is about 3.4e38, so the file parses and only the pose
    // fails.
    const Case cases[] = {
        {R"({"name": 5})", "object: field 'name'"},
        {R"({"name": "x", "id": {}})", "object 'x': field 'id'"},
        {R"({"name": "x", "tag": []})", "object 'x': field 'tag'"},
        {R"({"name": "x", "layer": "Water"})", "object 'x': field 'layer'"},
        {R"({"name": "x", "layer": 1e20})", "object 'x': field 'layer'"},
        {R"({"name": "x", "layer": 100000000000000000000})", "object 'x': field 'layer'"},
        {R"({"name": "x", "layer": 32})", "object 'x': layer 32 is not between 0 and 31"},
        {R"({"name": "x", "layer": -1})", "object 'x': layer -1"},
        {R"({"name": "x", "active": 1})", "object 'x': field 'active'"},
        {R"({"name": "x", "position": [1e39, 0, 0]})", "object 'x' has an unreadable pose"},
        {R"({"name": "x", "components": {"type": "Recorder"}})", "object 'x': \"components\" must be an array"},
        {R"({"name": "x", "children": 3})", "object 'x': \"children\" must be an array"},
        {R"({"name": "x", "components": [{"type": 3}]})", "object 'x' component 0: field 'type'"},
        {R"({"name": "x", "components": [{"type": "Recorder", "enabled": "yes"}]})",
         "object 'x' component 0 ('Recorder'): field 'enabled'"},
    };
    for (const Case& c : cases) {
        log.Clear();
        const auto roots = BuildScene("Typed", c.object);
        ASSERT_EQ(roots.size(), 1u) << c.object;
        EXPECT_EQ(log.Count(LogLevel::Warning, std::string("Scenes/Typed.json: ") + c.warning), 1)
            << c.object << "\n"
            << (log.entries().empty() ? "" : log.entries().front().message);
        // The same defaults are checked in each case, so a bad field must not disturb its
        // neighbours either.
        const SceneObject& built = *roots[0];
        EXPECT_EQ(built.layer(), 0) << c.object;
        EXPECT_TRUE(built.activeSelf()) << c.object;
        EXPECT_EQ(built.tag(), "Untagged") << c.object;
        EXPECT_EQ(built.transform().localPosition(), Vector3::zero) << c.object;
        DestroyImmediate(*roots[0]);
    }
}

// An entry that is no object is an error, whereas a field of the wrong type is a warning. The
// numbers in the messages are positions in the JSON array: 7 is component 0 and "y" is child 0.
// Skipped entries leave no gap, so "z" ends up as child 0 of the built object.
TEST_F(SceneBuilderTest, EntriesThatAreNoObjectsAreSkippedAndTheRestBuilt) {
    const auto roots = BuildScene("Entries", R"({"name": "x", "components": [7, {"type": "Recorder"}],
                                                "children": ["y", {"name": "z"}]})");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Scenes/Entries.json: object 'x' component 0 must be a JSON object"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Scenes/Entries.json: object 'x' child 0 must be a JSON object"), 1);
    EXPECT_NE(roots[0]->GetComponent<Recorder>(), nullptr);
    ASSERT_EQ(roots[0]->transform().childCount(), 1);
    EXPECT_EQ(roots[0]->transform().GetChild(0).name(), "z");
}

TEST_F(SceneBuilderTest, ComponentNumbersOutOfRangeWarnAndKeepTheDefault) {
    // 4294967296 is 2 to the power of 32, so cutting it to 32 bits would give 0, the same as the
    // default. Only the warnings tell a proper range check from such a cut.
    for (const char* number : {"1e20", "100000000000000000000", "4294967296", "-3000000000", "9223372036854775807"}) {
        log.Clear();
        const auto roots = BuildScene("Numbers", std::string(R"({"name": "x", "components": [{"type": "Recorder",
            "fields": {"value": )") + number + "}}]}");
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Scenes/Numbers.json: field 'value' could not be read"), 1) << number;
        EXPECT_EQ(log.Count(LogLevel::Warning, "out of range"), 1) << number;
        EXPECT_EQ(roots[0]->GetComponent<Recorder>()->value, 0) << number;
        DestroyImmediate(*roots[0]);
    }
}

// A double ends near 1.8e308, so 1e400 already fails while the text is parsed and the scene yields
// no objects. Compare 1e39 above, which costs an object only its pose.
TEST_F(SceneBuilderTest, ANumberBeyondADoubleIsAnErrorNamingTheFile) {
    EXPECT_TRUE(BuildScene("Huge", R"({"name": "x", "position": [1e400, 0, 0]})").empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "'Scenes/Huge.json' is not valid JSON"), 1);
}

} // namespace
} // namespace Engine::Testing
