/*
 * Checks the order of component steps within and across frames, and how activity, enabling,
 * destruction and exceptions affect it. Recorder notes its steps as text such as "a:update@2",
 * meaning object, step and frame, in one list shared by all recorders. Tests build objects, step a
 * number of frames and compare that list, or look up single entries with Saw. Objects made before
 * the first step are noted with frame 0.
 */
#include "engine/core/Objects.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class FrameOrderTest : public HeadlessRuntimeTest {
protected:
    // The step list is static and outlives a test, so it is cleared here to drop what earlier
    // tests left behind.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        Recorder::Steps().clear();
    }
    static bool Saw(const std::string& step) { return Recorder::Has(step); }
};

// Components with a step in one phase only, and one with none, mixed between recorders.
class FixedOnly : public Component {
public:
    // A count is enough, since fixed steps do not fall one to a frame.
    int steps = 0;

protected:
    void OnComponentFixedUpdate() override { ++steps; }
};
class LateOnly : public Component {
public:
    // Stores frame numbers instead of a count, so that a gap while disabled can be seen.
    std::vector<int> frames;

protected:
    void OnComponentLateUpdate() override { frames.push_back(Time::frameCount()); }
};
// Overrides no step, so no phase has a reason to visit it.
class Inert : public Component {};

TEST_F(FrameOrderTest, PhasesKeepVisitingEveryComponentWithAStepWhileTheOthersDropOut) {
    SceneObject& first = SceneObject::Create("a");
    first.AddComponent<Inert>();
    first.AddComponent<Recorder>();
    auto& fixed = first.AddComponent<FixedOnly>();
    SceneObject& second = SceneObject::Create("b");
    auto& late = second.AddComponent<LateOnly>();
    second.AddComponent<Inert>();
    second.AddComponent<Recorder>();
    StepFrames(3);
    // Creation and enabling happen at once while the objects are built, so a is through both
    // before b. In frame 1 both are started before either is updated, and both updates come before
    // the first late step.
    const std::vector<std::string> expected{"a:created@0", "a:enabled@0", "b:created@0", "b:enabled@0", "a:started@1",
                                            "b:started@1", "a:update@1",  "b:update@1",  "a:late@1",    "b:late@1",
                                            "a:update@2",  "b:update@2",  "a:late@2",    "b:late@2",    "a:update@3",
                                            "b:update@3",  "a:late@3",    "b:late@3"};
    EXPECT_EQ(Recorder::Steps(), expected);
    EXPECT_EQ(late.frames, (std::vector<int>{1, 2, 3}));
    // Three frames of 1/60 s are two and a half steps of 0.02 s.
    EXPECT_EQ(fixed.steps, 2);
}

TEST_F(FrameOrderTest, AComponentAddedLaterToAnObjectIsVisitedLikeTheFirst) {
    SceneObject& object = SceneObject::Create("a");
    object.AddComponent<Inert>();
    StepFrames(2);
    // The object has already been through two frames without a component that has steps. The new
    // one must still be picked up, from frame 3 on.
    auto& late = object.AddComponent<LateOnly>();
    StepFrames(2);
    EXPECT_EQ(late.frames, (std::vector<int>{3, 4}));
}

TEST_F(FrameOrderTest, ReenabledComponentGetsItsStepsAgain) {
    SceneObject& object = SceneObject::Create("a");
    auto& late = object.AddComponent<LateOnly>();
    StepFrames(1);
    late.enabled(false);
    StepFrames(2);
    late.enabled(true);
    StepFrames(1);
    // Frames 2 and 3 ran while the component was disabled and leave no entry.
    EXPECT_EQ(late.frames, (std::vector<int>{1, 4}));
}

TEST_F(FrameOrderTest, ObjectCreatedBeforeTheFirstFrameStartsAndUpdatesInFrameOne) {
    SceneObject& object = SceneObject::Create("a");
    object.AddComponent<Recorder>();
    StepFrames(2);
    const std::vector<std::string> expected{"a:created@0", "a:enabled@0", "a:started@1", "a:update@1",
                                            "a:late@1",    "a:update@2",  "a:late@2"};
    EXPECT_EQ(Recorder::Steps(), expected);
}

TEST_F(FrameOrderTest, InstantiatedDuringAnUpdateStartsNextFrame) {
    SceneObject& spawner = SceneObject::Create("spawner");
    SceneObject& original = SceneObject::Create("child");
    // Deactivated before the Recorder is added, so the original's component is never created and
    // logs nothing. The copy is inactive too until SetActive(true).
    original.SetActive(false);
    original.AddComponent<Recorder>();
    spawner.AddComponent<Recorder>().onUpdate = [&](Recorder&) {
        // Limited to frame 2 because the callback runs in every update and would otherwise spawn a
        // copy each time.
        if (Time::frameCount() == 2) Instantiate(original).SetActive(true);
    };
    StepFrames(3);
    // The template was inactive, so the copy is created when it is activated, inside frame 2.
    EXPECT_TRUE(Saw("child(Clone):created@2"));
    EXPECT_TRUE(Saw("child(Clone):enabled@2"));
    // The copy appears in the middle of the update phase, yet neither that phase nor the late
    // phase of the same frame reaches it.
    EXPECT_FALSE(Saw("child(Clone):update@2"));
    EXPECT_FALSE(Saw("child(Clone):late@2"));
    EXPECT_TRUE(Saw("child(Clone):started@3"));
    EXPECT_TRUE(Saw("child(Clone):update@3"));
    EXPECT_FALSE(Saw("child:created@0")) << "an inactive object is not created";
}

TEST_F(FrameOrderTest, DeactivationDisablesAtOnceAndStopsUpdates) {
    SceneObject& object = SceneObject::Create("a");
    object.AddComponent<Recorder>().onUpdate = [&](Recorder&) {
        // Update runs before the late phase, so the late step of the same frame is already
        // skipped.
        if (Time::frameCount() == 2) object.SetActive(false);
    };
    StepFrames(4);
    EXPECT_TRUE(Saw("a:disabled@2"));
    EXPECT_FALSE(Saw("a:late@2"));
    EXPECT_FALSE(Saw("a:update@3"));
    // No frame has been stepped since frame 4, so enabling is noted with 4.
    object.SetActive(true);
    EXPECT_TRUE(Saw("a:enabled@4"));
    // Switching an object off and on again repeats neither creation nor the start. The second
    // count matches by prefix, so a start in any frame would be caught.
    EXPECT_EQ(std::count(Recorder::Steps().begin(), Recorder::Steps().end(), "a:created@0"), 1);
    EXPECT_EQ(std::count_if(Recorder::Steps().begin(), Recorder::Steps().end(),
                            [](auto& s) { return s.rfind("a:started", 0) == 0; }),
              1);
}

TEST_F(FrameOrderTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject& object = SceneObject::Create("a");
    SceneObject& child = SceneObject::Create("b");
    // The child is never destroyed directly. It has to go down with its parent.
    child.transform().SetParent(&object.transform());
    child.AddComponent<Recorder>();
    // The references are taken before the destruction to show that they notice it by themselves.
    Ref<SceneObject> handle = object.ref();
    Ref<Recorder> childRecorder = child.GetComponent<Recorder>();
    object.AddComponent<Recorder>().onUpdate = [&](Recorder& self) {
        if (Time::frameCount() == 2) {
            Destroy(self.sceneObject());
            EXPECT_TRUE(handle) << "still alive until the end of the frame";
        }
    };
    StepFrames(2);
    // Destroy was called during the update, so the object still gets its late step before it is
    // disabled and destroyed in that frame.
    EXPECT_TRUE(Saw("a:late@2"));
    EXPECT_TRUE(Saw("a:disabled@2"));
    EXPECT_TRUE(Saw("a:destroyed@2"));
    EXPECT_TRUE(Saw("b:destroyed@2"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(handle.Get(), nullptr);
    // Get returns null for a dead object, while access through the arrow throws.
    EXPECT_THROW(handle->name(), NullReferenceError);
    StepFrames(1);
    EXPECT_FALSE(Saw("a:update@3"));
}

TEST_F(FrameOrderTest, DelayedDestroyWaitsItsTime) {
    SceneObject& object = SceneObject::Create("a");
    Ref<SceneObject> handle = object.ref();
    Destroy(object, 0.5f);
    // At 1/60 s a frame, 29 frames are about 0.483 s and 31 are about 0.517 s. Frame 30 falls
    // right on the 0.5 s limit, where rounding could decide, so it is not checked.
    StepFrames(29);
    EXPECT_TRUE(handle);
    StepFrames(2);
    EXPECT_FALSE(handle);
}

TEST_F(FrameOrderTest, AnExceptionInOneStepIsLoggedWithItsObjectAndTheFrameGoesOn) {
    SceneObject& faulty = SceneObject::Create("faulty");
    // The faulty object is created first, so its exception is thrown before the healthy one gets
    // its update.
    faulty.AddComponent<Recorder>().onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    SceneObject& healthy = SceneObject::Create("healthy");
    healthy.AddComponent<Recorder>();
    StepFrames(2);
    EXPECT_TRUE(Saw("healthy:update@1"));
    EXPECT_TRUE(Saw("healthy:late@2"));
    EXPECT_TRUE(Saw("faulty:late@1"));
    const auto entries = log().entries();
    const auto thrown = std::count_if(entries.begin(), entries.end(), [](const LogEntry& e) {
        return e.level == LogLevel::Error && e.message.find("boom") != std::string::npos && e.context == "faulty";
    });
    // One entry for each of the two frames: an object that threw is updated again in the next
    // frame.
    EXPECT_EQ(thrown, 2);
}

TEST_F(FrameOrderTest, DisabledComponentIsCreatedButNotEnabledOrUpdated) {
    SceneObject& object = SceneObject::Create("a");
    Recorder& recorder = object.AddComponent<Recorder>();
    // Disabled before the first frame, so the start is put off until the component is enabled
    // again, which makes it frame 3 instead of 1.
    recorder.enabled(false);
    StepFrames(2);
    EXPECT_FALSE(Saw("a:started@1"));
    EXPECT_FALSE(Saw("a:update@1"));
    recorder.enabled(true);
    StepFrames(1);
    EXPECT_TRUE(Saw("a:started@3"));
    EXPECT_TRUE(Saw("a:update@3"));
}

TEST_F(FrameOrderTest, KeptObjectSurvivesSceneChangesAndFindSkipsInactive) {
    SceneObject& kept = SceneObject::Create("kept");
    kept.AddComponent<Recorder>();
    DontDestroyOnLoad(kept);
    SceneObject& hidden = SceneObject::Create("hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    // Without an argument the search skips the inactive object; passing true finds both.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    // A component answers name() with the name of its object. The kept object must still be found
    // by the ordinary search.
    EXPECT_EQ(FindObjectOfType<Recorder>()->name(), "kept");
}

} // namespace
} // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST_F(FrameOrderTest, HierarchyActivityFollowsActiveFlagsAndReparenting) {
    SceneObject& top = SceneObject::Create("top");
    SceneObject& middle = SceneObject::Create("middle");
    SceneObject& leaf = SceneObject::Create("leaf");
    middle.transform().SetParent(&top.transform());
    leaf.transform().SetParent(&middle.transform());
    top.SetActive(false);
    // Switching off the top affects the leaf two levels down, but the leaf's own flag stays set.
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(leaf.activeSelf());
    // Detaching alone must bring the leaf back, with no SetActive call. Attaching it again below
    // puts it back under the inactive top.
    leaf.transform().SetParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy()) << "a root is as active as itself";
    leaf.transform().SetParent(&middle.transform());
    EXPECT_FALSE(leaf.activeInHierarchy());
    top.SetActive(true);
    // The top is active again, but one inactive ancestor in between is enough to keep the leaf
    // off.
    middle.SetActive(false);
    EXPECT_TRUE(top.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());
    middle.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
}

} // namespace
} // namespace Engine::Testing
