/*
 * Touch scripts are replayed through the input layer against a registered long-press recogniser,
 * and the states it reports are compared with the expected sequence. AddPress hooks a handler that
 * appends a snapshot to updates, and States reduces that list to its states for comparison. A test
 * registers the recogniser first, then plays a script, then steps enough frames to run past its
 * last event. Where one test plays several scripts, it clears updates in between so that the
 * sequences don't run together.
 */
#include "engine/input/LongPressGestureRecognizer.hpp"
#include "engine/input/GestureManager.hpp"
#include "engine/input/Input.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Engine {
namespace {

// A copy taken inside the handler, because the recogniser moves on afterwards: by the time a test
// looks, its own state may be back at Possible.
struct Update {
    GestureRecognizerState state;
    Vector2 start;
    Vector2 focus;
};

class LongPressGestureRecognizerTest : public Testing::HeadlessRuntimeTest {
protected:
    // The handler captures the fixture, so updates may arrive only while the fixture lives. The
    // returned pointer lets a test change settings after registration, before touches are played.
    std::shared_ptr<LongPressGestureRecognizer> AddPress(float minimumDuration) {
        auto press = std::make_shared<LongPressGestureRecognizer>();
        press->minimumDurationSeconds = minimumDuration;
        press->StateUpdated.Add([this](GestureRecognizer& g) {
            updates.push_back({g.state(), g.startFocus(), g.focus()});
        });
        GestureManager::Instance().AddGesture(press);
        return press;
    }
    // Events are placed by frame here, so the time field is just filled with zero. Frames count
    // from the Play call, which is why a later script in the same test starts at 0 again.
    static TouchScriptEvent At(int frame, PointerAction action, float x, float y, int finger = 0) {
        return {frame, 0.f, action, finger, {x, y}};
    }
    std::vector<GestureRecognizerState> States() const {
        std::vector<GestureRecognizerState> states;
        for (const Update& u : updates)
            states.push_back(u.state);
        return states;
    }

    std::vector<Update> updates;
};

using State = GestureRecognizerState;

// Five events give four updates: the move at frame 2 repeats the position of frame 1 and reports
// nothing. The start stays at the first contact while the focus follows the finger.
TEST_F(LongPressGestureRecognizerTest, ADragBeginsAtItsStartExecutesOnMovementAndEndsWhereItLifts) {
    AddPress(0.f);
    Input::Play(TouchScript({At(0, PointerAction::Down, 100, 100), At(1, PointerAction::Move, 120, 100),
                             At(2, PointerAction::Move, 120, 100), At(3, PointerAction::Move, 150, 80),
                             At(4, PointerAction::Up, 160, 70)}));
    StepFrames(6);
    ASSERT_EQ(States(), (std::vector{State::Began, State::Executing, State::Executing, State::Ended}));
    EXPECT_EQ(updates[0].start, Vector2(100, 100));
    EXPECT_EQ(updates[0].focus, Vector2(100, 100));
    EXPECT_EQ(updates[1].focus, Vector2(120, 100));
    EXPECT_EQ(updates[2].focus, Vector2(150, 80));
    EXPECT_EQ(updates[3].focus, Vector2(160, 70));
    EXPECT_EQ(updates[3].start, Vector2(100, 100));
}

TEST_F(LongPressGestureRecognizerTest, APressThatNeverMovesGivesBeganThenEnded) {
    AddPress(0.f);
    Input::Play(TouchScript({At(0, PointerAction::Down, 30, 40), At(20, PointerAction::Up, 30, 40)}));
    StepFrames(25);
    ASSERT_EQ(States(), (std::vector{State::Began, State::Ended}));
    EXPECT_EQ(updates[1].focus, Vector2(30, 40));
}

// Three scripts cover lifting early, moving too far and holding long enough.
TEST_F(LongPressGestureRecognizerTest, WaitsForTheMinimumDurationAndFailsWhenMovedOrLiftedEarlier) {
    auto press = AddPress(0.5f);
    Input::Play(TouchScript({At(0, PointerAction::Down, 10, 10), At(10, PointerAction::Up, 10, 10)}));
    StepFrames(12);
    EXPECT_EQ(States(), (std::vector{State::Failed}));

    // The finger stays down until frame 40, long enough for a new press to begin if failure
    // allowed a restart before the lift.
    updates.clear();
    Input::Play(TouchScript({At(0, PointerAction::Down, 10, 10), At(5, PointerAction::Move, 10 + 36, 10),
                             At(40, PointerAction::Up, 10, 10)}));
    StepFrames(45);
    EXPECT_EQ(States(), (std::vector{State::Failed})) << "moving past the threshold fails and does not restart";

    updates.clear();
    // A move of 20 units is tolerated while waiting, whereas the 36 units above were not.
    Input::Play(TouchScript(
        {At(0, PointerAction::Down, 10, 10), At(5, PointerAction::Move, 30, 10), At(40, PointerAction::Up, 30, 10)}));
    StepFrames(29);
    EXPECT_TRUE(updates.empty()) << "not yet held for half a second";
    StepFrames(20);
    ASSERT_EQ(States(), (std::vector{State::Began, State::Ended}));
    // Movement during the wait already shows in the focus when the press begins, but does not
    // shift the start.
    EXPECT_EQ(updates[0].start, Vector2(10, 10));
    EXPECT_EQ(updates[0].focus, Vector2(30, 10));
    // The return to Possible raises no update, since the recorded list stops at Ended.
    EXPECT_EQ(press->state(), State::Possible);
}

TEST_F(LongPressGestureRecognizerTest, TwoFingerPressFollowsTheirCentre) {
    auto press = AddPress(0.f);
    press->requiredTouchCount = 2;
    // The first finger alone begins nothing. With both down the centre is ((0+100)/2, (0+50)/2) =
    // (50, 25), and moving finger 0 to x = 20 shifts it to (60, 25). Lifting one of the two
    // fingers is enough to end the press.
    Input::Play(TouchScript({At(0, PointerAction::Down, 0, 0, 0), At(2, PointerAction::Down, 100, 50, 1),
                             At(3, PointerAction::Move, 20, 0, 0), At(4, PointerAction::Up, 100, 50, 1)}));
    StepFrames(6);
    ASSERT_EQ(States(), (std::vector{State::Began, State::Executing, State::Ended}));
    EXPECT_EQ(updates[0].start, Vector2(50, 25));
    EXPECT_EQ(updates[1].focus, Vector2(60, 25));
}

TEST_F(LongPressGestureRecognizerTest, ARemovedRecogniserGetsNoMoreTouches) {
    auto press = AddPress(0.f);
    // Adding the same recogniser again leaves a single registration, so one removal is enough.
    GestureManager::Instance().AddGesture(press);
    EXPECT_EQ(GestureManager::Instance().gestureCount(), 1u);
    GestureManager::Instance().RemoveGesture(*press);
    EXPECT_FALSE(GestureManager::Instance().Contains(*press));
    Input::Play(TouchScript({At(0, PointerAction::Down, 1, 1), At(1, PointerAction::Up, 1, 1)}));
    StepFrames(3);
    EXPECT_TRUE(updates.empty());
}

// With no minimum duration the press has already begun when the cancel arrives, so it closes with
// Failed instead of Ended.
TEST_F(LongPressGestureRecognizerTest, ACanceledTouchFailsTheGesture) {
    AddPress(0.f);
    Input::Play(TouchScript({At(0, PointerAction::Down, 1, 1), At(1, PointerAction::Cancel, 1, 1)}));
    StepFrames(3);
    EXPECT_EQ(States(), (std::vector{State::Began, State::Failed}));
}

} // namespace
} // namespace Engine
