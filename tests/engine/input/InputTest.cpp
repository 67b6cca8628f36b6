/*
 * Feeds scripted touches, mouse and key states to the static Input and checks what it reports
 * frame by frame. Whatever is played or fed takes effect in the next Step, so each test alternates
 * between giving input, stepping and reading. Touches and the mouse stand in for each other: a
 * scripted finger moves the mouse, and the mouse button makes a touch.
 */
#include "engine/input/Input.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Makes an event that is due on a given frame, with its time left at 0.
// TimedEventsWaitForTheirTime does the reverse, with frame -1 and a time in seconds.
TouchScriptEvent At(int frame, PointerAction action, float x, float y, int finger = 0) {
    return {frame, 0.f, action, finger, {x, y}};
}

class InputTest : public Testing::HeadlessRuntimeTest {};

TEST_F(InputTest, AScriptedDragGoesThroughEveryPhaseAndDrivesTheMouse) {
    // Frame 0 is the first Step after Play. Frame 2 has no event on purpose, so that the resting
    // finger shows as Stationary.
    Input::Play(TouchScript({At(0, PointerAction::Down, 100, 200), At(1, PointerAction::Move, 130, 190),
                             At(3, PointerAction::Up, 130, 190)}));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // The axes give a tenth of the movement in pixels: 30 becomes 3 and -10 becomes -1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.f);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 190, 0));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);

    Step();
    // A lifted finger stays listed for one frame so that Ended can be seen, and is gone in the
    // Step after. The script counts as finished as soon as its last event is used.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::isScriptPlaying());

    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

// The Up is held back by one frame. Otherwise a quick tap would never show as Began.
TEST_F(InputTest, ADownAndAnUpInOneFrameStillShowBothPhases) {
    Input::Play(TouchScript({At(0, PointerAction::Down, 5, 5), At(0, PointerAction::Up, 5, 5)}));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TimedEventsWaitForTheirTime) {
    Input::Play(TouchScript({{-1, 0.1f, PointerAction::Down, 0, {1, 1}}}));
    Step(); // elapsed 0
    Step(); // 1/60
    EXPECT_EQ(Input::touchCount(), 0);
    // These bring the total to seven Steps, and the seventh runs at 6/60 s.
    StepFrames(5); // past 0.1 s
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TheMouseActsAsATouchWhenNoTouchesCome) {
    // The position is fed before the button, and the touch begins there.
    Input::FeedMousePosition({40, 50});
    Input::FeedMouseButton(0, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 50));
    Input::FeedMousePosition({45, 50});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::FeedMouseButton(0, false);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeysReportDownHeldAndUpAndDriveTheAxes) {
    Input::FeedKey(KeyCode::LeftShift, true);
    Input::FeedKey(KeyCode::A, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    // The held A key gives -1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
    Step();
    // Down is true only in the frame of the press, while GetKey stays true until the release.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    Input::FeedKey(KeyCode::LeftShift, false);
    Input::FeedKey(KeyCode::RightArrow, true);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f); // both directions held
    EXPECT_THROW(Input::GetAxis("Jump"), std::invalid_argument);
}

// Escape is not released and the finger not lifted, so both would linger in the static Input if a
// new runtime did not clear it.
TEST_F(InputTest, EachRuntimeStartsWithoutInput) {
    Input::FeedKey(KeyCode::Escape, true);
    Input::Play(TouchScript({At(0, PointerAction::Down, 5, 5)}));
    Step();
    ASSERT_TRUE(Input::GetKey(KeyCode::Escape));
    RestartRuntime();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::isScriptPlaying());
}

} // namespace
} // namespace Engine
