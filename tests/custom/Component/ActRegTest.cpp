/*
 * Tests the action components that rotate, punch the scale, run other actions, play particles or
 * switch objects on and off. Each test builds its objects from a JSON document, triggers the
 * component through its start step or Action(), steps frames of 1/60 s where time matters, and
 * checks the objects. The tween tests also count the active tweens, which shows whether one was
 * stacked, left running or cleaned up. RecordingActReg writes to a call log shared by all its
 * instances, which shows the order across objects.
 */
#include "Scripts/Custom/Component/ActReg/ActRegLoopRotateComp.hpp"
#include "Scripts/Custom/Component/ActReg/ActRegMultipleComp.hpp"
#include "Scripts/Custom/Component/ActReg/ActRegParticlePlayComp.hpp"
#include "Scripts/Custom/Component/ActReg/ActRegPunchScaleComp.hpp"
#include "Scripts/Custom/Component/ActReg/ActRegSetActiveComp.hpp"
#include "tests/custom/SceneDocument.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/tween/TweenBuilderHandle.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantor::Testing {
namespace {

// A function-local static, built on first use and shared by the whole test program.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A register that only reports that it ran, named after its object.
class RecordingActReg : public BaseActRegComp {
public:
    void Action() override { Calls().push_back(sceneObject().name()); }
};
ENGINE_REGISTER_COMPONENT(RecordingActReg);

float AngleBetween(const Engine::Quaternion& a, const Engine::Quaternion& b) {
    return Engine::Quaternion::Angle(a, b);
}

class ActRegTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        // The log outlives each test, so entries from an earlier one must be dropped here.
        Calls().clear();
    }
    // Steps whole frames of the fixed 1/60 s until `seconds` have passed.
    void StepSeconds(float seconds) { StepFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
};

TEST_F(ActRegTest, LoopRotateTurnsOneTurnPerLoopWithoutEnd) {
    auto* object = BuildSceneObjects(R"([{"name": "spinner", "components": [{"type": "ActRegLoopRotateComp"}]}])")[0];
    Engine::Transform& transform = object->transform();
    Step(); // the start step begins the loop
    // A loop lasts 30 frames, so this stops partway through the fourth one. The frames measured
    // below then cross the seam near frame 120, where a jump between loops would show.
    StepFrames(100);
    const Engine::Quaternion before = transform.localRotation();
    StepFrames(15); // a quarter second: half a turn
    EXPECT_NEAR(AngleBetween(transform.localRotation(), before * Engine::Quaternion::Euler(0.f, 180.f, 0.f)), 0.f,
                0.5f);
    // 7 / 30 of 360 degrees is 84, and 180 + 84 = 264.
    StepFrames(7); // and 7 / 30 of a turn more
    EXPECT_NEAR(AngleBetween(transform.localRotation(), before * Engine::Quaternion::Euler(0.f, 264.f, 0.f)), 0.f,
                0.5f);
    // 600 frames are exactly 20 loops of 30 frames.
    StepFrames(600);
    EXPECT_NEAR(AngleBetween(transform.localRotation(), before * Engine::Quaternion::Euler(0.f, 264.f, 0.f)), 0.f, 0.5f)
        << "whole turns later it is back at the same angle";
    EXPECT_EQ(Engine::TweenBuilderHandle::ActiveCount(), 1);
}

TEST_F(ActRegTest, LoopRotateRestartsInsteadOfStacking) {
    auto* object = BuildSceneObjects(R"([{"name": "spinner", "components": [{"type": "ActRegLoopRotateComp",
        "fields": {"_rotation": [0, 90, 0], "_time": 1.0}}]}])")[0];
    auto* spinner = object->GetComponent<ActRegLoopRotateComp>();
    Step();
    StepSeconds(0.5f);
    // The start step already began a tween, so stacking would leave three after these two calls.
    spinner->Action();
    spinner->Action();
    EXPECT_EQ(Engine::TweenBuilderHandle::ActiveCount(), 1);
    // Taken after the restart, so the test does not depend on whether Action() resets the angle.
    const Engine::Quaternion restart = object->transform().localRotation();
    StepSeconds(0.5f);
    // Half a second at 90 degrees per second is 45 degrees; two stacked tweens would reach 90. The
    // tolerance of 1.5 degrees is one frame's turn.
    EXPECT_NEAR(AngleBetween(object->transform().localRotation(), restart * Engine::Quaternion::Euler(0, 45.f, 0)), 0.f,
                1.5f)
        << "one tween at 90 degrees per second, not two";
    spinner->Cancel();
    const Engine::Quaternion stopped = object->transform().localRotation();
    StepSeconds(0.5f);
    // Cancel() leaves the object at the angle it had reached, with nothing turning it further.
    EXPECT_NEAR(AngleBetween(object->transform().localRotation(), stopped), 0.f, 1e-3f);
}

TEST_F(ActRegTest, LoopRotateWaitsWhenNotStartedAtOnceAndDiesWithItsObject) {
    auto* object = BuildSceneObjects(R"([{"name": "spinner", "components": [{"type": "ActRegLoopRotateComp",
        "fields": {"_isStartAction": false}}]}])")[0];
    StepFrames(10);
    // The start step has passed by now, so the false flag alone keeps the rotation from running.
    EXPECT_EQ(Engine::TweenBuilderHandle::ActiveCount(), 0);
    object->GetComponent<ActRegLoopRotateComp>()->Action();
    // Destroyed in the same frame in which the endless tween starts; two frames later the tween
    // must be gone too, or it would outlive its target.
    Engine::Destroy(*object);
    StepFrames(2);
    EXPECT_EQ(Engine::TweenBuilderHandle::ActiveCount(), 0);
}

TEST_F(ActRegTest, PunchScaleOscillatesAroundTheStartScaleAndEndsOnIt) {
    auto* object = BuildSceneObjects(R"([{"name": "button", "scale": [2, 2, 2], "components": [
        {"type": "ActRegPunchScaleComp", "fields": {"_time": 0.5}}]}])")[0];
    auto* punch = object->GetComponent<ActRegPunchScaleComp>();
    Step();
    punch->Action();
    float largest = 0.f;
    // 40 frames are about 0.67 s, enough to outlast the 0.5 s punch.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        largest = std::max(largest, object->transform().localScale().x);
    }
    // The bounds show that the scale really moved, by more than 0.1, but never rose more than 0.25
    // above the start scale of 2.
    EXPECT_GT(largest, 2.1f);
    EXPECT_LE(largest, 2.25f + 1e-4f);
    // Compared exactly: the punch has to finish on the start scale itself, since a small remainder
    // would build up over repeated punches.
    EXPECT_EQ(object->transform().localScale(), Engine::Vector3(2.f, 2.f, 2.f));
}

// `_frequency` oscillations: as many swings above the rest scale, each smaller than the last.
TEST_F(ActRegTest, PunchScaleSwingsOutOncePerOscillation) {
    for (const int frequency : {1, 2, 3}) {
        SCOPED_TRACE(frequency);
        auto* object = BuildSceneObjects(R"([{"name": "button", "components": [{"type": "ActRegPunchScaleComp",
            "fields": {"_time": 1.0, "_frequency": )" +
                                         std::to_string(frequency) + "}}]}]")[0];
        auto* punch = object->GetComponent<ActRegPunchScaleComp>();
        Step();
        punch->Action();
        // Starts with the rest scale, so a peak in the first frame still has an earlier neighbour
        // to compare with.
        std::vector<float> samples{1.f};
        // 70 frames run past the one-second punch, so the last sample is taken at rest.
        for (int frame = 0; frame < 70; ++frame) {
            Step();
            samples.push_back(object->transform().localScale().x);
        }
        std::vector<float> peaks;
        // A peak lies above the rest scale, strictly above the sample before it and not below the
        // one after. Being strict on one side only counts a top of two equal samples once, and
        // swings below 1 are left out.
        for (std::size_t i = 1; i + 1 < samples.size(); ++i)
            if (samples[i] > 1.f && samples[i] > samples[i - 1] && samples[i] >= samples[i + 1])
                peaks.push_back(samples[i]);
        EXPECT_EQ(static_cast<int>(peaks.size()), frequency);
        // Read backwards the peaks must ascend, so in time order none is higher than the one
        // before it.
        EXPECT_TRUE(std::is_sorted(peaks.rbegin(), peaks.rend())) << "the swings decay";
        EXPECT_EQ(samples.back(), 1.f);
        // Removed, with a step for it to take effect, before the next frequency builds its own
        // object.
        Engine::Destroy(*object);
        Step();
    }
}

TEST_F(ActRegTest, PunchScaleSnapsBackBeforeANewPunch) {
    auto* object = BuildSceneObjects(R"([{"name": "button", "components": [
        {"type": "ActRegPunchScaleComp", "fields": {"_time": 1.0, "_punchScale": [1, 1, 1]}}]}])")[0];
    auto* punch = object->GetComponent<ActRegPunchScaleComp>();
    Step();
    punch->Action();
    StepFrames(10);
    // Without this the check after the second punch would prove nothing, as the scale might never
    // have left one.
    ASSERT_NE(object->transform().localScale(), Engine::Vector3::one);
    punch->Action();
    // No frame runs between the call and this check, so Action() itself must restore the start
    // scale.
    EXPECT_EQ(object->transform().localScale(), Engine::Vector3::one);
    EXPECT_EQ(Engine::TweenBuilderHandle::ActiveCount(), 2) << "the running punch is not cancelled";
}

// The list differs from the order of the objects in the document and names one of them twice, so
// neither sorting nor dropping duplicates would pass.
TEST_F(ActRegTest, MultipleRunsEachRegisterInOrder) {
    auto roots = BuildSceneObjects(R"([
        {"name": "all", "components": [{"type": "ActRegMultipleComp", "fields": {"_actRegComps": [
            {"ref": "second", "component": "RecordingActReg"}, {"ref": "first", "component": "RecordingActReg"},
            {"ref": "second", "component": "RecordingActReg"}]}}]},
        {"name": "first", "id": "first", "components": [{"type": "RecordingActReg"}]},
        {"name": "second", "id": "second", "components": [{"type": "RecordingActReg"}]}])");
    roots[0]->GetComponent<ActRegMultipleComp>()->Action();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"second", "first", "second"}));
}

TEST_F(ActRegTest, MultipleStopsAtAnEmptyEntry) {
    auto roots = BuildSceneObjects(R"([
        {"name": "all", "components": [{"type": "ActRegMultipleComp", "fields": {"_actRegComps": [
            {"ref": "first", "component": "RecordingActReg"}, null]}}]},
        {"name": "first", "id": "first", "components": [{"type": "RecordingActReg"}]}])");
    // The null entry throws only when its turn comes: the entry before it has already run, and its
    // effect stays.
    EXPECT_THROW(roots[0]->GetComponent<ActRegMultipleComp>()->Action(), Engine::NullReferenceError);
    EXPECT_EQ(Calls(), std::vector<std::string>{"first"});
}

TEST_F(ActRegTest, ParticlePlayStartsEveryEffect) {
    auto roots = BuildSceneObjects(R"([
        {"name": "burst", "components": [{"type": "ActRegParticlePlayComp", "fields": {"_particles": [
            {"ref": "a", "component": "ParticleEffect"}, {"ref": "b", "component": "ParticleEffect"}]}}]},
        {"name": "a", "id": "a", "components": [{"type": "ParticleEffect"}]},
        {"name": "b", "id": "b", "components": [{"type": "ParticleEffect"}]}])");
    roots[0]->GetComponent<ActRegParticlePlayComp>()->Action();
    // Both effects are checked, since starting only the first entry would otherwise go unnoticed.
    EXPECT_TRUE(roots[1]->GetComponent<Engine::ParticleEffect>()->isPlaying());
    EXPECT_TRUE(roots[2]->GetComponent<Engine::ParticleEffect>()->isPlaying());
}

// Each target starts in the opposite state, so both entries have to change something. The first
// leaves out _isActive to exercise the default.
TEST_F(ActRegTest, SetActiveGivesEachTargetItsFlag) {
    auto roots = BuildSceneObjects(R"([
        {"name": "switch", "components": [{"type": "ActRegSetActiveComp", "fields": {"_targetDatas": [
            {"_target": {"ref": "off"}}, {"_target": {"ref": "on"}, "_isActive": false}]}}]},
        {"name": "off", "id": "off", "active": false},
        {"name": "on", "id": "on"}])");
    roots[0]->GetComponent<ActRegSetActiveComp>()->Action();
    EXPECT_TRUE(roots[1]->activeSelf()) << "an entry's flag is true unless set";
    EXPECT_FALSE(roots[2]->activeSelf());
    // A TargetData built in code has the same default, so it comes from the type and not from
    // reading the document.
    EXPECT_TRUE(ActRegSetActiveComp::TargetData().isActive());
}

} // namespace
} // namespace Vantor::Testing
