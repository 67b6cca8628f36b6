/*
 * Checks helpers that choose the easing curve of a tween, wait for a tween to end, and add tweens
 * to a sequence. AddTo ties a tween to a cancellation token or to an object's lifetime and returns
 * a task; the tests then cancel or destroy and look at the tween, the object and the task
 * separately. Time advances by explicit runtime steps, so the order of steps and cancels decides
 * each result. The default ease and the default cancel behaviour are shared state.
 */
#include "Scripts/Custom/Extension/TweenExt.hpp"
#include "Scripts/Custom/Extension/TweenBuilderExt.hpp"

#include "engine/async/CancellationTokenSource.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Objects.hpp"
#include "engine/tween/Tweens.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Vantor::Testing {
namespace {

using Engine::Ease;
using Engine::SceneObject;
using Engine::TaskStatus;
using Engine::Tween;
using Engine::TweenCancelBehaviour;
using Engine::Vector3;

class Marker : public Engine::Component {};

class TweenExtTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Moves a new object from x 0 to 10 in one second, so x shows how far the tween has run.
    Tween MoveOneSecond(SceneObject& object) {
        return Engine::Tweens::Move(object.transform(), Vector3(10, 0, 0), 1.f);
    }
};

TEST_F(TweenExtTest, SetEaseMapsEveryNameToTheSameNamedCurveAndOthersToTheDefault) {
    SceneObject& object = SceneObject::Create("o");
    Tween tween = MoveOneSecond(object);
    // The two enums are offset by one: 0 maps to 1, and so on up to 30, which maps to 31,
    // InOutBounce.
    for (std::int32_t value = 0; value <= 30; ++value) {
        TweenExt::SetEase(tween, static_cast<EaseType>(value));
        EXPECT_EQ(static_cast<std::int32_t>(tween.ease()), value + 1) << value;
    }
    EXPECT_EQ(tween.ease(), Ease::InOutBounce);
    // The default is set to a curve other than the InOutBounce the loop left, so the check below
    // shows a real fallback and not an unchanged tween.
    Engine::Tweens::defaultEase(Ease::InCirc);
    for (std::int32_t outside : {31, -1}) {
        TweenExt::SetEase(tween, static_cast<EaseType>(outside));
        EXPECT_EQ(tween.ease(), Ease::InCirc) << outside;
    }
    // One extra number is the overshoot; two are amplitude and period, in that order.
    TweenExt::SetEase(tween, EaseType::OutBack, 2.5f);
    EXPECT_FLOAT_EQ(tween.easeParameters()->overshoot, 2.5f);
    TweenExt::SetEase(tween, EaseType::OutElastic, 1.2f, 0.4f);
    EXPECT_FLOAT_EQ(tween.easeParameters()->amplitude, 1.2f);
    EXPECT_FLOAT_EQ(tween.easeParameters()->period, 0.4f);
    EXPECT_EQ(tween.ease(), Ease::OutElastic);
}

TEST_F(TweenExtTest, BuilderEaseMapsOneToThirtyAndEverythingElseToLinear) {
    const auto builder = Engine::TweenBuilder<float>::Create(0.f, 1.f, 1.f);
    // Unlike SetEase above, values outside the range become Linear here, not the global default.
    // The builder is const, so the result is read from what WithEase returns.
    for (auto [ease, expected] : {std::pair{EaseType::Linear, Engine::TweenBuilderEase::Linear},
                                  {EaseType::InSine, Engine::TweenBuilderEase::InSine},
                                  {EaseType::InOutBounce, Engine::TweenBuilderEase::InOutBounce},
                                  {static_cast<EaseType>(31), Engine::TweenBuilderEase::Linear},
                                  {static_cast<EaseType>(-1), Engine::TweenBuilderEase::Linear}})
        EXPECT_EQ(TweenBuilderExt::WithEase(builder, ease).ease(), expected) << static_cast<int>(ease);
}

TEST_F(TweenExtTest, AwaitEndsWhenTheTweenCompletes) {
    SceneObject& object = SceneObject::Create("o");
    Engine::CancellationTokenSource source;
    Engine::Task<void> task = TweenExt::AddTo(MoveOneSecond(object), source.Token());
    runtime().StepSeconds(0.5f);
    EXPECT_FALSE(task.IsCompleted());
    // Together with the first step this makes 1.1 seconds, past the one-second duration.
    runtime().StepSeconds(0.6f);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(object.transform().position().x, 10.f);
}

TEST_F(TweenExtTest, CancelledTokenFollowsTheBehaviourAndTheDefault) {
    struct Case {
        std::optional<TweenCancelBehaviour> behaviour;
        TaskStatus status;
        // A negative value is a marker for "wherever the tween stood when it was cancelled", since
        // that position is known only at run time.
        float x; // where the object is left
        bool tweenActive;
    };
    // The behaviour sets two things apart: what becomes of the tween and how the await ends. Kill
    // stops the tween midway yet the await succeeds, while CancelAwait cancels the await and lets
    // the tween run on.
    const Case cases[] = {
        {std::nullopt, TaskStatus::Canceled, -1.f, false}, // the initial default kills and cancels
        {TweenCancelBehaviour::Kill, TaskStatus::Succeeded, -1.f, false},
        {TweenCancelBehaviour::CompleteAndCancelAwait, TaskStatus::Canceled, 10.f, false},
        {TweenCancelBehaviour::CancelAwait, TaskStatus::Canceled, -1.f, true},
    };
    for (const Case& c : cases) {
        SceneObject& object = SceneObject::Create("o");
        Tween tween = MoveOneSecond(object);
        Engine::CancellationTokenSource source;
        Engine::Task<void> task = TweenExt::AddTo(tween, source.Token(), c.behaviour);
        runtime().StepSeconds(0.25f);
        // Read before Cancel, because completing the tween moves the object at once.
        const float midway = object.transform().position().x;
        source.Cancel();
        EXPECT_EQ(tween.IsActive(), c.tweenActive);
        EXPECT_FLOAT_EQ(object.transform().position().x, c.x < 0 ? midway : c.x);
        // The tween has already reacted to Cancel; the awaiting task gets a frame to resume before
        // its status is read.
        Step();
        EXPECT_EQ(task.Status(), c.status);
        // The CancelAwait case leaves its tween running, so it is ended before the next case
        // starts.
        tween.Kill();
    }
}

TEST_F(TweenExtTest, DefaultBehaviourIsProcessWideAndUsedWhenNoneIsGiven) {
    // Needs the shared default to be at its initial value when the test starts.
    EXPECT_EQ(TweenExt::DefaultCancelBehaviour(), TweenCancelBehaviour::KillAndCancelAwait);
    TweenExt::DefaultCancelBehaviour(TweenCancelBehaviour::Complete);
    SceneObject& object = SceneObject::Create("o");
    Engine::CancellationTokenSource source;
    Engine::Task<void> task = TweenExt::AddTo(MoveOneSecond(object), source.Token());
    Step();
    source.Cancel();
    Step();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(object.transform().position().x, 10.f);
}

TEST_F(TweenExtTest, DestroyingTheLinkedObjectKillsTheTweenAndCancelsTheAwait) {
    SceneObject& object = SceneObject::Create("o");
    Tween tween = MoveOneSecond(object);
    Engine::Task<void> task = TweenExt::AddTo(tween, Engine::Ref<SceneObject>(object));
    runtime().StepSeconds(0.2f);
    Engine::Destroy(object);
    StepFrames(2); // destroyed at the end of the first frame, the await resumes in the next
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(tween.IsActive());

    SceneObject& holder = SceneObject::Create("holder");
    Marker& marker = holder.AddComponent<Marker>();
    Tween second = MoveOneSecond(holder);
    Engine::Task<void> viaComponent = TweenExt::AddTo(second, Engine::Ref<Engine::Component>(marker));
    // Immediate destruction does not wait for the end of the frame, so one step is enough here.
    Engine::DestroyImmediate(holder);
    Step();
    EXPECT_TRUE(viaComponent.IsCanceled());
}

TEST_F(TweenExtTest, AnObjectAlreadyGoneCancelsAtOnceAndLeavesTheTweenAlone) {
    SceneObject& gone = SceneObject::Create("gone");
    // The reference is taken while the object lives, so afterwards it refers to a destroyed
    // object.
    Engine::Ref<SceneObject> goneRef(gone);
    Engine::DestroyImmediate(gone);
    SceneObject& mover = SceneObject::Create("mover");
    Tween tween = MoveOneSecond(mover);
    Engine::Task<void> task = TweenExt::AddTo(tween, goneRef);
    EXPECT_TRUE(task.IsCanceled());
    // An empty reference is treated like one whose object is gone.
    Engine::Task<void> viaComponent = TweenExt::AddTo(tween, Engine::Ref<Engine::Component>());
    EXPECT_TRUE(viaComponent.IsCanceled());
    runtime().StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(mover.transform().position().x, 10.f) << "the tween was neither linked nor killed";
    EXPECT_THROW(TweenExt::AddTo(Tween(), Engine::CancellationToken()), Engine::NullReferenceError);
}

TEST_F(TweenExtTest, AppendsAndJoinsInArrayOrder) {
    SceneObject& object = SceneObject::Create("o");
    std::vector<float> values;
    auto valueTween = [&](float end) {
        return Engine::Tweens::To([] { return 0.f; }, [&values](float v) { values.push_back(v); }, end, 0.5f);
    };
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    EXPECT_EQ(&TweenExt::Appends(sequence, std::span<const Tween>{}), &sequence);
    const std::array<Tween, 2> appended{valueTween(1.f), valueTween(2.f)};
    TweenExt::Appends(sequence, appended);
    const std::array<Tween, 1> joined{MoveOneSecond(object)};
    TweenExt::Joins(sequence, joined);
    // The appended tweens run from 0 to 0.5 and from 0.5 to 1. The joined one-second move starts
    // at 0.5 and so ends at 1.5; appended, it would have ended at 2.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.5) << "the joined move starts with the last appended tween";
    const std::array<Tween, 1> empty{Tween()};
    EXPECT_THROW(TweenExt::Appends(sequence, empty), Engine::NullReferenceError);
}

} // namespace
} // namespace Vantor::Testing
