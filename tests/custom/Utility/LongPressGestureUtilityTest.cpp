#include "Scripts/Custom/Utility/LongPressGestureUtility.hpp"

#include "engine/input/GestureManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/TouchScript.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace Vantor {
namespace {

using Engine::PointerAction;
using Engine::Vector2;
using Status = LongPressGestureStatus;
using EventData = LongPressGestureUtility::EventData;

// What a subscriber read when it was notified.
struct Seen {
    Status status;
    Vector2 position;
    friend bool operator==(const Seen&, const Seen&) = default;
};

class LongPressGestureUtilityTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    static Engine::TouchScriptEvent At(int frame, PointerAction action, float x, float y) {
        return {frame, 0.f, action, 0, {x, y}};
    }
    // Plays the touches and steps until they are through.
    void Play(std::vector<Engine::TouchScriptEvent> events) {
        const int lastFrame = events.back().frame;
        Engine::Input::Play(Engine::TouchScript(std::move(events)));
        StepFrames(lastFrame + 2);
    }
    // Records every notification of the adapter's stream.
    Engine::Disposable Record(LongPressGestureUtility& utility) {
        return utility.OnGestureEvent().Subscribe([this](const std::shared_ptr<EventData>& data) {
            seen.push_back({data->status(), data->tapPosition()});
        });
    }
    // Records the three callbacks, as a stream of (status, position).
    void RecordCallbacks(LongPressGestureUtility& utility) {
        utility.CallbackGestureBegan += [this](Vector2 p) { callbacks.push_back({Status::Began, p}); };
        utility.CallbackGestureExecuting += [this](Vector2 p) { callbacks.push_back({Status::Executing, p}); };
        utility.CallbackGestureEnded += [this](Vector2 p) { callbacks.push_back({Status::Ended, p}); };
    }

    std::vector<Seen> seen;
    std::vector<Seen> callbacks;
};

TEST_F(LongPressGestureUtilityTest, StartsEndedAtTheOrigin) {
    const LongPressGestureUtility utility(0.f);
    ASSERT_TRUE(utility.eventData());
    EXPECT_EQ(utility.eventData()->status(), Status::Ended);
    EXPECT_EQ(utility.eventData()->tapPosition(), Vector2(0, 0));
    EXPECT_EQ(static_cast<int>(Status::Began), 0);
    EXPECT_EQ(static_cast<int>(Status::Executing), 1);
    EXPECT_EQ(static_cast<int>(Status::Ended), 2);
}

TEST_F(LongPressGestureUtilityTest, ATouchThatDoesNotMoveBeginsAndEnds) {
    LongPressGestureUtility utility(0.f);
    auto subscription = Record(utility);
    RecordCallbacks(utility);
    Play({At(0, PointerAction::Down, 200, 300), At(3, PointerAction::Up, 200, 300)});

    const std::vector<Seen> expected{{Status::Began, {200, 300}}, {Status::Ended, {200, 300}}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(callbacks, expected);
}

TEST_F(LongPressGestureUtilityTest, BeganCarriesTheStartPointAndLaterUpdatesTheCurrentOne) {
    LongPressGestureUtility utility(0.05f);
    auto subscription = Record(utility);
    RecordCallbacks(utility);
    // The finger drifts within the threshold while the press is held, then drags and lifts.
    Play({At(0, PointerAction::Down, 100, 100), At(1, PointerAction::Move, 110, 100),
          At(2, PointerAction::Move, 115, 104), At(6, PointerAction::Move, 150, 80),
          At(7, PointerAction::Up, 160, 70)});

    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), (Seen{Status::Began, {100, 100}}));
    EXPECT_EQ(seen.back(), (Seen{Status::Ended, {160, 70}}));
    const std::vector<Seen> middle(seen.begin() + 1, seen.end() - 1);
    EXPECT_EQ(middle, (std::vector<Seen>{{Status::Executing, {150, 80}}}));
    EXPECT_EQ(callbacks, seen);
}

TEST_F(LongPressGestureUtilityTest, OtherStatesRepeatThePreviousDataWithoutCallbacks) {
    LongPressGestureUtility utility(0.5f);
    auto subscription = Record(utility);
    RecordCallbacks(utility);
    // Held long enough and lifted; then a second touch slides past the threshold before the press begins.
    Play({At(0, PointerAction::Down, 50, 60), At(40, PointerAction::Up, 50, 60), At(45, PointerAction::Down, 300, 300),
          At(47, PointerAction::Move, 400, 300), At(49, PointerAction::Up, 400, 300)});

    const std::vector<Seen> expected{
        {Status::Began, {50, 60}}, {Status::Ended, {50, 60}}, {Status::Ended, {50, 60}}}; // the last one: failed
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(callbacks, (std::vector<Seen>{{Status::Began, {50, 60}}, {Status::Ended, {50, 60}}}));
}

TEST_F(LongPressGestureUtilityTest, SubscribersShareOneObjectThatChangesWithEachUpdate) {
    LongPressGestureUtility utility(0.f);
    std::vector<std::shared_ptr<EventData>> first, second;
    std::optional<Status> keptStatusWhenEnded;
    auto a = utility.OnGestureEvent().Subscribe([&](const std::shared_ptr<EventData>& d) { first.push_back(d); });
    auto b = utility.OnGestureEvent().Subscribe([&](const std::shared_ptr<EventData>& d) {
        second.push_back(d);
        if (d->status() == Status::Ended) keptStatusWhenEnded = first.front()->status();
    });
    Play({At(0, PointerAction::Down, 10, 10), At(1, PointerAction::Move, 20, 10), At(2, PointerAction::Up, 20, 10)});

    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], utility.eventData());
        EXPECT_EQ(second[i], utility.eventData());
    }
    EXPECT_EQ(keptStatusWhenEnded, Status::Ended); // the kept Began object now reads Ended
}

TEST_F(LongPressGestureUtilityTest, UnsubscribeStopsTheRecogniserAndDropsTheData) {
    auto& manager = Engine::GestureManager::Instance();
    const std::size_t before = manager.gestureCount();
    LongPressGestureUtility utility(0.f);
    EXPECT_EQ(manager.gestureCount(), before + 1);
    bool completed = false;
    auto subscription = utility.OnGestureEvent().Subscribe(
        [this](const std::shared_ptr<EventData>& d) {
            seen.push_back({d->status(), d->tapPosition()});
        },
        {}, [&] { completed = true; });
    RecordCallbacks(utility);

    utility.Unsubscribe();
    EXPECT_EQ(utility.eventData(), nullptr);
    EXPECT_EQ(manager.gestureCount(), before);
    Play({At(0, PointerAction::Down, 10, 10), At(2, PointerAction::Up, 10, 10)});
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(callbacks.empty());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(subscription.IsDisposed());

    utility.Unsubscribe();
    EXPECT_EQ(manager.gestureCount(), before);
}

TEST_F(LongPressGestureUtilityTest, UnsubscribingFromACallbackStillDeliversThatUpdate) {
    LongPressGestureUtility utility(0.f);
    auto subscription = Record(utility);
    utility.CallbackGestureBegan += [&](Vector2) { utility.Unsubscribe(); };
    Play({At(0, PointerAction::Down, 70, 80), At(1, PointerAction::Move, 90, 80), At(2, PointerAction::Up, 90, 80)});

    EXPECT_EQ(seen, (std::vector<Seen>{{Status::Began, {70, 80}}}));
    EXPECT_EQ(utility.eventData(), nullptr);
}

TEST_F(LongPressGestureUtilityTest, ADestroyedAdapterLeavesNothingBehind) {
    auto& manager = Engine::GestureManager::Instance();
    const std::size_t before = manager.gestureCount();
    std::shared_ptr<EventData> kept;
    {
        LongPressGestureUtility utility(0.f);
        auto subscription = utility.OnGestureEvent().Subscribe([&](const std::shared_ptr<EventData>& d) { kept = d; });
        Play({At(0, PointerAction::Down, 5, 6)});
        ASSERT_TRUE(kept);
    }
    EXPECT_EQ(manager.gestureCount(), before);
    // The finger is still down: lifting it and pressing again after the adapter is gone must reach nothing of it.
    Engine::Input::FeedPointer(0, PointerAction::Up, {5, 6});
    StepFrames(1);
    Play({At(0, PointerAction::Down, 8, 9), At(1, PointerAction::Up, 8, 9)});
    EXPECT_EQ(kept->status(), Status::Began);
    EXPECT_EQ(kept->tapPosition(), Vector2(5, 6));
}

TEST_F(LongPressGestureUtilityTest, AnAdapterMayOutliveItsRuntime) {
    auto utility = std::make_unique<LongPressGestureUtility>(0.f);
    EndRuntime();
    EXPECT_NO_THROW(utility.reset());
}

// A callback that destroys the adapter ends the update there: the stream, gone with it, is not raised.
TEST_F(LongPressGestureUtilityTest, ACallbackMayDestroyTheAdapter) {
    for (const Status destroyingStatus : {Status::Began, Status::Ended}) {
        auto utility = std::make_unique<LongPressGestureUtility>(0.f);
        std::vector<Status> calls;
        auto subscription = Record(*utility);
        const auto destroyOn = [&](Status status) {
            return [&, status](Vector2) {
                calls.push_back(status);
                if (status == destroyingStatus) utility.reset();
            };
        };
        utility->CallbackGestureBegan += destroyOn(Status::Began);
        utility->CallbackGestureEnded += destroyOn(Status::Ended);
        seen.clear();
        Play({At(0, PointerAction::Down, 10, 10), At(3, PointerAction::Up, 10, 10)});

        EXPECT_EQ(utility, nullptr);
        EXPECT_EQ(calls.back(), destroyingStatus);
        EXPECT_EQ(seen.size(), destroyingStatus == Status::Began ? 0u : 1u);
    }
}

} // namespace
} // namespace Vantor
