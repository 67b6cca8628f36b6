/*
 * Runs streams and awaits on a headless runtime that moves only when a test steps it, covering
 * frame ticks, timers, destruction, physics contacts, clicks and tweens. A test subscribes or
 * starts a task, steps some frames, then compares what the callbacks recorded in its locals.
 * Destroy takes effect during a later step, so tests step again before they look, whereas
 * DestroyImmediate has done its work when it returns. The last test uses no fixture and expects
 * ticks to throw without a runtime.
 */
#include "engine/async/CancellationTokenSource.hpp"
#include "engine/async/FrameWaits.hpp"
#include "engine/async/ObservableAwait.hpp"
#include "engine/async/TweenAwait.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/rx/DelegateStreams.hpp"
#include "engine/rx/ObservableContactTrigger.hpp"
#include "engine/rx/ObservableDestroyTrigger.hpp"
#include "engine/rx/Observables.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Testing {
namespace {

using StreamRuntimeTest = HeadlessRuntimeTest;

// Gives the tests a field to poll and a delegate to invoke; it reports no change by itself.
class Watched final : public Component {
public:
    int value = 0;
    Delegate<void()> onClick;
};

// Six frames of 1/60 s make 0.1 s, which holds five fixed steps of 0.02 s, hence 5 for
// EveryFixedUpdate and 6 for the others. Ticks are numbered from 0, so the last number is one less
// than the count.
TEST_F(StreamRuntimeTest, TicksCountTheirPhase) {
    struct Case {
        const char* name;
        Observable<std::int64_t> ticks;
        std::int64_t expected; // ticks in 6 frames of 1/60 s
    };
    const std::vector<Case> cases{{"EveryUpdate", Observables::EveryUpdate(), 6},
                                  {"EveryFixedUpdate", Observables::EveryFixedUpdate(), 5},
                                  {"EveryLateUpdate", Observables::EveryLateUpdate(), 6},
                                  {"EveryEndOfFrame", Observables::EveryEndOfFrame(), 6}};
    // Sized before anything subscribes, as each callback keeps a reference to it and writes to its
    // own slot i.
    std::vector<std::vector<std::int64_t>> seen(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i].ticks.Subscribe([&seen, i](const std::int64_t& n) { seen[i].push_back(n); });
    StepFrames(6);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // An ASSERT, because front() and back() may not be called on an empty vector.
        ASSERT_EQ(static_cast<std::int64_t>(seen[i].size()), cases[i].expected) << cases[i].name;
        EXPECT_EQ(seen[i].front(), 0) << cases[i].name;
        EXPECT_EQ(seen[i].back(), cases[i].expected - 1) << cases[i].name;
    }
}

// Three frames last 0.05 s, enough for two fixed steps. Inside them deltaTime must read 0.02, not
// the frame's own 1/60.
TEST_F(StreamRuntimeTest, FixedTicksSeeTheFixedStepTime) {
    std::vector<float> deltas;
    Observables::EveryFixedUpdate().Subscribe([&](const std::int64_t&) { deltas.push_back(Time::deltaTime()); });
    StepFrames(3);
    // Without this the loop below would pass when no tick came at all.
    ASSERT_FALSE(deltas.empty());
    for (float d : deltas)
        EXPECT_FLOAT_EQ(d, 0.02f);
}

// At 60 frames a second, 0.5 s ends at frame 30 and 0.25 s is 15 frames. Take(3) stops the
// interval at frame 45, although the 60 frames would leave room for a fourth tick.
TEST_F(StreamRuntimeTest, TimerFiresOnceAndIntervalRepeats) {
    std::vector<int> timerFrames, intervalFrames;
    int completed = 0;
    Observables::Timer(0.5f).Subscribe([&](const std::int64_t&) { timerFrames.push_back(Time::frameCount()); }, nullptr,
                                       [&] { ++completed; });
    Observables::Interval(0.25f).Take(3).Subscribe(
        [&](const std::int64_t&) { intervalFrames.push_back(Time::frameCount()); });
    StepFrames(60);
    EXPECT_EQ(timerFrames, std::vector<int>{30});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(intervalFrames, (std::vector<int>{15, 30, 45}));
}

// Trace of ticks: two frames give 2, the frame that carries out Destroy still gives one more, and
// neither the three frames after it nor the subject's value add anything, so it ends at 3.
TEST_F(StreamRuntimeTest, AddToEndsSubscriptionsWhenTheObjectIsDestroyed) {
    SceneObject& owner = SceneObject::Create("owner");
    auto& component = owner.AddComponent<Watched>();
    int ticks = 0;
    int destroyNotices = 0;
    // One subscription is tied to a component and the other to the object itself; destroying the
    // object has to end both.
    Observables::EveryUpdate().Subscribe([&](const std::int64_t&) { ++ticks; }).AddTo(component);
    Subject<int> subject;
    subject.AsObservable().Subscribe([&](const int&) { ++ticks; }).AddTo(owner);
    OnDestroyAsObservable(owner).Subscribe([&](const Unit&) { ++destroyNotices; });
    StepFrames(2);
    EXPECT_EQ(ticks, 2);
    Destroy(owner);
    Step();
    StepFrames(3);
    subject.OnNext(1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(destroyNotices, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(StreamRuntimeTest, DestroyTokenIsCancelledBeforeTheDestroyStreamIsTold) {
    SceneObject& owner = SceneObject::Create("owner");
    CancellationToken token = ObservableDestroyTrigger::Of(owner).GetCancellationToken();
    bool cancelledFirst = false;
    // The token is read inside the callback, because after DestroyImmediate it would be cancelled
    // whichever of the two came first.
    OnDestroyAsObservable(owner).Subscribe([&](const Unit&) { cancelledFirst = token.IsCancellationRequested(); });
    DestroyImmediate(owner);
    EXPECT_TRUE(cancelledFirst);
}

// The owner is switched off before any frame runs, so the end of the subscription may not depend
// on the object ever having been active.
TEST_F(StreamRuntimeTest, AddToAnObjectNeverActivatedStillEndsWithIt) {
    SceneObject& owner = SceneObject::Create("inactive");
    owner.SetActive(false);
    Subject<int> subject;
    subject.AsObservable().Subscribe([](const int&) {}).AddTo(owner);
    Destroy(owner);
    Step();
    EXPECT_FALSE(subject.HasObservers());
}

// The value is compared once a frame: 0 arrives on subscribing, the idle frame adds nothing, 3
// arrives once over two frames, and the detour through 4 goes unnoticed. Destroying the object
// completes the stream.
TEST_F(StreamRuntimeTest, ObserveEveryValueChangedReportsChangesAndEndsWithTheObject) {
    SceneObject& owner = SceneObject::Create("owner");
    auto& watched = owner.AddComponent<Watched>();
    std::vector<int> values;
    int completed = 0;
    Observables::ObserveEveryValueChanged(watched, [](Watched& w) {
        return w.value;
    }).Subscribe([&](const int& v) { values.push_back(v); }, nullptr, [&] { ++completed; });
    EXPECT_EQ(values, std::vector<int>{0}); // the current value at once
    Step();
    watched.value = 3;
    StepFrames(2);
    watched.value = 4;
    watched.value = 3; // a change back within one frame is not seen
    Step();
    Destroy(owner);
    StepFrames(2);
    EXPECT_EQ(values, (std::vector<int>{0, 3}));
    EXPECT_EQ(completed, 1);
}

// The ball's underside starts at 2.5, above the zone, which spans 1.75 to 2.25, and the ground's
// top is at 0. The ball, 1 high, has left the zone before it can land, so the order is enter,
// exit, hit.
TEST_F(StreamRuntimeTest, ContactStreamsCarryThePhysicsReportsAndCompleteOnDestroy) {
    SceneObject& ground = SceneObject::Create("ground");
    ground.transform().position(Vector3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().size = Vector3(10, 1, 10);
    SceneObject& zone = SceneObject::Create("zone");
    zone.transform().position(Vector3(0, 2, 0));
    auto& volume = zone.AddComponent<BoxCollider>();
    volume.size = Vector3(2, 0.5f, 2);
    volume.isTrigger = true;
    SceneObject& ball = SceneObject::Create("ball");
    ball.transform().position(Vector3(0, 3, 0));
    ball.AddComponent<SphereCollider>().radius = 0.5f;
    auto& body = ball.AddComponent<PhysicsBody>();

    std::vector<std::string> seen;
    int stays = 0;
    int completed = 0;
    // Only impacts faster than 1 pass, so a light contact while the ball settles cannot add a
    // second "hit".
    OnCollisionEnterAsObservable(body)
        .Where([](const Collision& c) { return c.relativeVelocity.magnitude() > 1.f; })
        .Subscribe([&](const Collision& c) { seen.push_back("hit " + c.sceneObject()->name()); }, nullptr,
                   [&] { ++completed; });
    OnCollisionStayAsObservable(body).Subscribe([&](const Collision&) { ++stays; });
    OnTriggerEnterAsObservable(body).Subscribe([&](Collider* const& c) { seen.push_back("enter " + c->name()); });
    OnTriggerExitAsObservable(body).Subscribe([&](Collider* const& c) { seen.push_back("exit " + c->name()); });
    // The four subscriptions above share a single trigger component on the ball.
    EXPECT_EQ(ball.GetComponents<ObservableContactTrigger>().size(), 1u) << "added once, on demand";
    // Two seconds of simulation, long enough for the fall and for the ball to lie on the ground
    // for more than ten stay reports.
    StepFrames(120);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter zone", "exit zone", "hit ground"}));
    EXPECT_GT(stays, 10);
    Destroy(ball);
    Step();
    EXPECT_EQ(completed, 1);
}

// Each wait adds its own handler to onClick. Cancelling ends only the wait that was given the
// token, and the click ends the other, after which the delegate must be empty again.
TEST_F(StreamRuntimeTest, ClickAwaitEndsAtTheNextClickOrWithCancellation) {
    SceneObject& object = SceneObject::Create("button");
    auto& button = object.AddComponent<Watched>();
    Observable<Unit> clicks = OnClickAsObservable(button, button.onClick);
    CancellationTokenSource source;
    Task<Unit> next = Async::OnClickAsync(clicks);
    Task<Unit> cancelled = Async::OnClickAsync(clicks, source.Token());
    source.Cancel();
    // The step gives the cancelled wait its chance to finish; the one without a token must still
    // be pending after it.
    Step();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(next.IsCompleted());
    button.onClick.Invoke();
    Step();
    EXPECT_EQ(next.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(button.onClick.IsEmpty()); // both handlers removed

    // This wait has neither click nor token, so only the end of the stream on destruction can
    // finish it, and that counts as cancelled rather than succeeded.
    Task<Unit> orphaned = Async::OnClickAsync(clicks);
    Destroy(object);
    StepFrames(2);
    EXPECT_TRUE(orphaned.IsCanceled()); // the widget went away without a click
}

// The handler for 1 starts within OnNext, and 2 waits its turn. After two frames the delay is
// over, so "end 1" and "start 2" fall in the same frame.
TEST_F(StreamRuntimeTest, SubscribeAwaitRunsOneValueAtATime) {
    Subject<int> subject;
    std::vector<std::string> steps;
    // The handler reads v and its captured locals again after the co_await, so all of them have to
    // stay alive until it ends.
    Disposable handle =
        Async::SubscribeAwait<int>(subject.AsObservable(), [&](const int& v, CancellationToken token) -> Task<void> {
            steps.push_back("start " + std::to_string(v));
            co_await Async::DelayFrame(2, token);
            steps.push_back("end " + std::to_string(v));
        });
    subject.OnNext(1);
    subject.OnNext(2);
    StepFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"start 1", "end 1", "start 2"}));
    // Disposed while the handler for 2 is in its delay. The token cancels that delay, so "end 2"
    // is never recorded.
    handle.Dispose();
    StepFrames(3);
    EXPECT_EQ(steps.size(), 3u); // the running handler was cancelled
}

// A stand-in tween: ends after `frames` updates unless killed or completed first.
struct FakeTween {
    bool active = true;
    bool killed = false;
    bool completedEarly = false;
    std::function<void()> onEnd;

    // The hooks hold a pointer to this tween, so it must stay in place while they may be called.
    // In order they ask whether it runs, store the end callback, kill it and complete it; the bool
    // arguments are ignored.
    TweenAwaitHooks Hooks() {
        return {[this] { return active; }, [this](std::function<void()> f) { onEnd = std::move(f); },
                [this](bool) { End(true, false); }, [this](bool) { End(false, true); }};
    }
    // Both flags false stand for a natural end. The state is set before onEnd runs, so a callback
    // that asks already finds the tween inactive.
    void End(bool kill, bool complete) {
        active = false;
        killed = kill;
        completedEarly = complete;
        // Empty until an await has registered its callback.
        if (onEnd) onEnd();
    }
};

// Each behaviour settles two separate things: what happens to the tween and how the task ends.
// CancelAwait gives up the wait but leaves the tween running, so both of its flags stay false.
TEST_F(StreamRuntimeTest, TweenAwaitFollowsTheCancelBehaviour) {
    struct Case {
        TweenCancelBehaviour behaviour;
        bool killed;
        bool completed;
        TaskStatus status;
    };
    const std::vector<Case> cases{
        {TweenCancelBehaviour::Kill, true, false, TaskStatus::Succeeded},
        {TweenCancelBehaviour::KillAndCancelAwait, true, false, TaskStatus::Canceled},
        {TweenCancelBehaviour::Complete, false, true, TaskStatus::Succeeded},
        {TweenCancelBehaviour::CompleteAndCancelAwait, false, true, TaskStatus::Canceled},
        {TweenCancelBehaviour::CancelAwait, false, false, TaskStatus::Canceled},
    };
    for (const Case& c : cases) {
        FakeTween tween;
        CancellationTokenSource source;
        Task<void> task = Async::AwaitTween(tween.Hooks(), source.Token(), c.behaviour);
        Step();
        // Shows that the task was really waiting, so its end below comes from the cancellation.
        EXPECT_FALSE(task.IsCompleted());
        source.Cancel();
        Step();
        // The cast makes the enum printable, so a failure tells which case it was.
        EXPECT_EQ(tween.killed, c.killed) << static_cast<int>(c.behaviour);
        EXPECT_EQ(tween.completedEarly, c.completed) << static_cast<int>(c.behaviour);
        EXPECT_EQ(task.Status(), c.status) << static_cast<int>(c.behaviour);
    }
}

TEST_F(StreamRuntimeTest, TweenAwaitEndsWhenTheTweenEndsOrIsDestroyed) {
    FakeTween tween;
    Task<void> task = Async::AwaitTween(tween.Hooks());
    tween.End(false, false);
    Step();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);

    auto dropped = std::make_unique<FakeTween>();
    Task<void> orphan = Async::AwaitTween(dropped->Hooks());
    // Destroys the stored callback without calling it. The hooks now point at a tween that is
    // gone, so the lost callback is the only sign the await can go by.
    dropped.reset(); // a tween that dies without reporting its end
    Step();
    EXPECT_TRUE(orphan.IsCanceled());
}

// There is nothing here to drive the ticks, so the caller must get an error at once instead of a
// stream that stays silent.
TEST(StreamsWithoutRuntime, TicksFailClearly) {
    EXPECT_THROW(Observables::EveryUpdate().Subscribe([](const std::int64_t&) {}), InvalidOperationError);
}

} // namespace
} // namespace Engine::Testing
