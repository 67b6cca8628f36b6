/*
 * Runs tweens made with TweenBuilder, which is given both its start and its end value, and checks
 * what reaches the bound setter and the callbacks. The tests step the headless runtime by whole
 * frames of a sixtieth of a second, so 15 frames are 0.25 s. Setters and callbacks write to locals
 * captured by reference, so a tween still running must be ended before its locals go out of scope.
 */
#include "engine/tween/TweenBuilder.hpp"
#include "engine/core/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class TweenBuilderTest : public HeadlessRuntimeTest {};

TEST_F(TweenBuilderTest, BindWritesFromTheStartToTheEnd) {
    float value = -1.f;
    int completes = 0;
    TweenBuilderHandle handle =
        TweenBuilder<float>::Create(2.f, 6.f, 0.5f).WithOnComplete([&] { ++completes; }).Bind([&](float v) {
            value = v;
        });
    // Bind itself writes nothing; the first write comes with a frame.
    EXPECT_EQ(value, -1.f);
    StepFrames(15);
    EXPECT_NEAR(value, 4.f, 1e-3f); // linear unless told otherwise
    StepFrames(15);
    EXPECT_EQ(value, 6.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenBuilderTest, SameNamedEasesOfBothFacadesGiveTheSameCurve) {
    for (int curve = 0; curve < EaseCurveCount; ++curve) {
        SCOPED_TRACE(curve);
        float first = 0.f;
        float second = 0.f;
        // Ease counts one ahead of TweenBuilderEase and EaseCurve, so curve 0 is Ease 1 here.
        Tween tween = Tweens::To([&] { return first; }, [&](float v) { first = v; }, 1.f, 1.f)
                          .SetEase(static_cast<Ease>(curve + 1));
        TweenBuilderHandle built = TweenBuilder<float>::Create(0.f, 1.f, 1.f)
                                       .WithEase(static_cast<TweenBuilderEase>(curve))
                                       .Bind([&](float v) { second = v; });
        // 21 frames give 0.35, away from the midpoint where symmetric in-out curves all meet at
        // one half.
        StepFrames(21);
        EXPECT_EQ(first, second);
        EXPECT_NEAR(second, Easing::Evaluate(static_cast<EaseCurve>(curve), 21.f / 60.f), 1e-5f);
        // Both tweens have 39 frames left and hold references to this pass's locals.
        tween.Kill();
        built.Cancel();
    }
}

TEST_F(TweenBuilderTest, AnEaseOutsideTheSetIsLinear) {
    for (int ease : {31, -1, 1000}) {
        float value = 0.f;
        TweenBuilder<float>::Create(0.f, 1.f, 1.f).WithEase(static_cast<TweenBuilderEase>(ease)).Bind([&](float v) {
            value = v;
        });
        StepFrames(15);
        EXPECT_NEAR(value, 0.25f, 1e-4f);
        TweenBuilderHandle::CancelAll();
    }
}

TEST_F(TweenBuilderTest, CancelRunsTheCancelCallbackAndCompletionDoesNot) {
    int cancels = 0;
    int completes = 0;
    float value = 0.f;
    // The builder is used twice; each use makes a tween of its own with the same callbacks, so the
    // counts tell the two endings apart.
    auto builder = TweenBuilder<float>::Create(0.f, 1.f, 1.f).WithOnCancel([&] { ++cancels; }).WithOnComplete([&] {
        ++completes;
    });
    TweenBuilderHandle cancelled = builder.Bind([&](float v) { value = v; });
    TweenBuilderHandle completed = builder.RunWithoutBinding();
    StepFrames(30);
    cancelled.Cancel();
    completed.Complete();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_FALSE(completed.IsActive());
}

TEST_F(TweenBuilderTest, DelayLoopsAndTimeSourceApply) {
    Vector3 point;
    int whole = 0;
    // The delay takes 15 frames and the loops 30, and none of it passes while time is frozen. The
    // second loop adds to the first, going from 1 to 2.
    TweenBuilder<Vector3>::Create(Vector3::zero, Vector3::one, 0.25f)
        .WithDelay(0.25f)
        .WithLoops(2, LoopType::Incremental)
        .Bind([&](Vector3 v) { point = v; });
    // Runs on through the freeze: 15 of its 30 frames bring it to half of 8.
    TweenBuilder<int>::Create(0, 8, 0.5f).WithIgnoreTimeScale().Bind([&](int v) { whole = v; });
    Time::timeScale(0.f);
    StepFrames(15);
    Time::timeScale(1.f);
    EXPECT_EQ(point, Vector3::zero);
    EXPECT_EQ(whole, 4);
    StepFrames(45);
    EXPECT_EQ(point, Vector3(2.f, 2.f, 2.f));
}

TEST_F(TweenBuilderTest, FinishedListenersTellCompletionFromCancellation) {
    std::vector<bool> ends;
    TweenBuilderHandle finishing = TweenBuilder<float>::Create(0.f, 1.f, 0.1f).RunWithoutBinding();
    TweenBuilderHandle cancelled = TweenBuilder<float>::Create(0.f, 1.f, 1.f).RunWithoutBinding();
    finishing.AddFinishedListener([&](bool completed) { ends.push_back(completed); });
    cancelled.AddFinishedListener([&](bool completed) { ends.push_back(completed); });
    StepFrames(10);
    cancelled.Cancel();
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
}

TEST_F(TweenBuilderTest, BindingANullSetterIsRefused) {
    EXPECT_THROW(TweenBuilder<float>::Create(0.f, 1.f, 1.f).Bind({}), ArgumentNullError);
    EXPECT_THROW(Tweens::To(
                     std::function<float()>{}, [](float) {}, 1.f, 1.f),
                 ArgumentNullError);
    // The refusal comes before a tween is registered.
    EXPECT_EQ(TweenBuilderHandle::ActiveCount(), 0);
}

} // namespace
} // namespace Engine::Testing
