/*
 * Queues raw input events and turns them once per frame into the state that the getters report.
 * The Feed functions only add to pending fields of one shared InputState; Update polls the
 * backend, advances a playing script, drains the queues and then derives touches and mouse from
 * each other. Pressed and released flags therefore hold from one Update to the next. Text entry
 * settings and touch claims skip the queues and take effect at once.
 */
#include "engine/input/Input.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

constexpr int MouseButtons = 3;
constexpr int KeyCount = static_cast<int>(KeyCode::Count);
constexpr float PointerAxisPerPixel = 0.1f;

struct PointerEvent {
    int fingerId;
    PointerAction action;
    Vector2 position;
};

// Progress through a script. frame starts at -1 so that the first update after Play is frame 0 at
// time 0.
struct Playback {
    TouchScript script;
    std::size_t next = 0;
    int frame = -1;
    float elapsed = 0.f;
};

// The pending fields collect events between updates, the raw fields hold the last known state of
// the mouse itself, and most of the rest is what the getters publish.
struct InputState {
    std::deque<PointerEvent> pendingPointers;
    std::vector<std::pair<KeyCode, bool>> pendingKeys;
    std::vector<std::pair<int, bool>> pendingButtons;
    std::optional<Vector2> pendingMousePosition;
    std::string pendingText;
    std::optional<std::string> pendingComposition;

    std::vector<Touch> realTouches;
    // Kept apart from realTouches so that pointer events cannot change it and it does not in turn
    // drive the mouse.
    std::optional<Touch> mouseTouch;
    std::vector<Touch> touches;

    std::array<bool, MouseButtons> rawButtons{};
    std::array<bool, MouseButtons> held{};
    std::array<bool, MouseButtons> down{};
    std::array<bool, MouseButtons> up{};
    Vector2 rawMousePosition;
    Vector2 mousePosition;
    Vector2 mouseDelta;

    std::bitset<KeyCount> keysHeld, keysDown, keysUp;
    std::string inputString;
    std::string compositionString;
    bool textInputActive = false;
    Vector2 compositionCursorPos;
    std::unique_ptr<IInputBackend> backend;
    std::optional<Playback> playback;
    std::set<int> claimed;
};

// Built on first use, so it is ready even for calls made during static initialisation.
InputState& State() {
    static InputState state;
    return state;
}

const int resetKey = 0;
// Assigning a fresh InputState also drops the backend, a playing script and all claims.
const bool resetRegistered = (Runtime::RegisterReset(&resetKey, [] { State() = InputState{}; }), true);

// Returns -1 for None, Count and values outside the enum, so callers can test the sign before
// indexing the key bitsets.
int KeyIndex(KeyCode key) noexcept {
    const int index = static_cast<int>(key);
    return index > 0 && index < KeyCount ? index : -1;
}

// The pointer goes into the vector, so adding or erasing touches invalidates it.
Touch* FindTouch(std::vector<Touch>& touches, int fingerId) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

// The state of a touch that gets no event this frame; a later event in the same update overwrites
// it.
void AgeTouch(Touch& touch) {
    touch.deltaPosition = Vector2::zero;
    touch.phase = TouchPhase::Stationary;
}

void MoveTouch(Touch& touch, const Vector2& position, TouchPhase phase) {
    // Must come before the position is overwritten, or the delta would be zero.
    touch.deltaPosition = position - touch.position;
    touch.position = position;
    touch.phase = phase;
}

// Queues the script events that have come due. An event with a frame of 0 or more waits for that
// frame, any other for its time in unscaled seconds. An event for frame 3 is released on the
// fourth update after Play.
void AdvancePlayback(InputState& state) {
    if (!state.playback) return;
    Playback& playback = *state.playback;
    if (++playback.frame > 0) playback.elapsed += Time::unscaledDeltaTime();
    const auto& events = playback.script.events();
    while (playback.next < events.size()) {
        const TouchScriptEvent& event = events[playback.next];
        const bool due = event.frame >= 0 ? playback.frame >= event.frame : playback.elapsed >= event.time;
        // Events go out strictly in script order, so one that is not due holds back those after
        // it.
        if (!due) break;
        state.pendingPointers.push_back({event.fingerId, event.action, event.position});
        ++playback.next;
    }
    // The script counts as finished once its last event is queued, even if ApplyPointers defers
    // that event to a later frame. An empty script ends on its first update.
    if (playback.next >= events.size()) state.playback.reset();
}

// Applies at most one change per finger and keeps the rest, in order, for the next update. With
// Down and Up queued for finger 1, this frame shows Began and the next one Ended.
void ApplyPointers(InputState& state) {
    std::set<int> changed;
    std::deque<PointerEvent> deferred;
    for (const PointerEvent& event : state.pendingPointers) {
        // Once a finger has changed, its later events must all wait, or they would overtake each
        // other.
        if (changed.contains(event.fingerId)) {
            deferred.push_back(event);
            continue;
        }
        Touch* touch = FindTouch(state.realTouches, event.fingerId);
        if (event.action == PointerAction::Down) {
            if (touch) continue; // a second down without an up: the finger is already tracked
            state.realTouches.push_back({event.fingerId, event.position, Vector2::zero, TouchPhase::Began});
        } else {
            // Moves and lifts of a finger that is not down are dropped. They do not count as its
            // change, so a Down behind them still applies this frame.
            if (!touch || !touch->isActive()) continue;
            const TouchPhase phase = event.action == PointerAction::Up       ? TouchPhase::Ended
                                     : event.action == PointerAction::Cancel ? TouchPhase::Canceled
                                     : event.position == touch->position     ? TouchPhase::Stationary
                                                                             : TouchPhase::Moved;
            MoveTouch(*touch, event.position, phase);
        }
        changed.insert(event.fingerId);
    }
    state.pendingPointers = std::move(deferred);
}

void UpdateMouseTouch(InputState& state) {
    std::optional<Touch>& touch = state.mouseTouch;
    if (touch && !touch->isActive()) touch.reset();
    if (!state.realTouches.empty()) {
        if (touch) touch->phase = TouchPhase::Canceled;
        return;
    }
    if (!touch) {
        // Reads the raw button, not held, which fingers also set. A button still down after the
        // real touches are gone starts a new touch.
        if (state.rawButtons[0]) touch = Touch{0, state.rawMousePosition, Vector2::zero, TouchPhase::Began};
        return;
    }
    const Vector2 position = state.rawMousePosition;
    const TouchPhase phase = !state.rawButtons[0]          ? TouchPhase::Ended
                             : position == touch->position ? TouchPhase::Stationary
                                                           : TouchPhase::Moved;
    MoveTouch(*touch, position, phase);
}

// Lets the oldest tracked finger drive the pointer, with the real mouse position as the fallback.
// Any active finger counts as button 0.
void UpdateMouse(InputState& state) {
    const Touch* primary = state.realTouches.empty() ? nullptr : &state.realTouches.front();
    const Vector2 previous = state.mousePosition;
    state.mousePosition = primary ? primary->position : state.rawMousePosition;
    // A new finger may land far from the old pointer position; that jump must not read as motion.
    state.mouseDelta = primary && primary->phase == TouchPhase::Began ? Vector2::zero : state.mousePosition - previous;
    const bool touchHeld =
        std::any_of(state.realTouches.begin(), state.realTouches.end(), [](const Touch& t) { return t.isActive(); });
    for (int button = 0; button < MouseButtons; ++button) {
        const bool now = state.rawButtons[button] || (button == 0 && touchHeld);
        // Both edges compare with the previous frame, so held may be overwritten only after them.
        state.down[button] = now && !state.held[button];
        state.up[button] = !now && state.held[button];
        state.held[button] = now;
    }
}

} // namespace

int Input::touchCount() noexcept {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("Touch index " + std::to_string(index) + " is out of range (touch count " +
                                std::to_string(touches.size()) + ").");
    return touches[index];
}

// The span views the published list, which the next Update replaces; copy touches that must live
// longer.
std::span<const Touch> Input::touches() noexcept {
    return State().touches;
}

Vector3 Input::mousePosition() noexcept {
    const Vector2 position = State().mousePosition;
    return {position.x, position.y, 0.f};
}

bool Input::GetMouseButton(int button) noexcept {
    // The range test comes first, so a bad button never indexes the array.
    return button >= 0 && button < MouseButtons && State().held[button];
}

bool Input::GetMouseButtonDown(int button) noexcept {
    return button >= 0 && button < MouseButtons && State().down[button];
}

bool Input::GetMouseButtonUp(int button) noexcept {
    return button >= 0 && button < MouseButtons && State().up[button];
}

bool Input::GetKey(KeyCode key) noexcept {
    const int index = KeyIndex(key);
    return index >= 0 && State().keysHeld[index];
}

bool Input::GetKeyDown(KeyCode key) noexcept {
    const int index = KeyIndex(key);
    return index >= 0 && State().keysDown[index];
}

bool Input::GetKeyUp(KeyCode key) noexcept {
    const int index = KeyIndex(key);
    return index >= 0 && State().keysUp[index];
}

// Opposite keys cancel out: RightArrow with A gives 1 - 1 = 0, while RightArrow with D is still 1.
// A mouse motion of 20 pixels gives 2.
float Input::GetAxis(std::string_view axisName) {
    auto keyAxis = [](KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
        return (GetKey(plus) || GetKey(plusAlt) ? 1.f : 0.f) - (GetKey(minus) || GetKey(minusAlt) ? 1.f : 0.f);
    };
    if (axisName == "Horizontal") return keyAxis(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
    if (axisName == "Vertical") return keyAxis(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
    if (axisName == "Mouse X") return State().mouseDelta.x * PointerAxisPerPixel;
    if (axisName == "Mouse Y") return State().mouseDelta.y * PointerAxisPerPixel;
    throw std::invalid_argument("Input axis '" + std::string(axisName) + "' is not set up.");
}

void Input::FeedPointer(int fingerId, PointerAction action, const Vector2& position) {
    State().pendingPointers.push_back({fingerId, action, position});
}

void Input::FeedMouseButton(int button, bool down) {
    // Update indexes rawButtons without a check, so bad buttons must be stopped here; FeedKey does
    // the same for keys.
    if (button >= 0 && button < MouseButtons) State().pendingButtons.emplace_back(button, down);
}

void Input::FeedMousePosition(const Vector2& position) {
    // Only the last position fed before an update counts.
    State().pendingMousePosition = position;
}

void Input::FeedKey(KeyCode key, bool down) {
    if (KeyIndex(key) >= 0) State().pendingKeys.emplace_back(key, down);
}

void Input::FeedText(std::string_view text) {
    State().pendingText += text;
}

void Input::FeedComposition(std::string text) {
    // Replaces an earlier composition instead of appending, unlike FeedText. Feeding an empty one
    // clears the composition, while feeding none leaves it as it was.
    State().pendingComposition = std::move(text);
}

const std::string& Input::inputString() noexcept {
    return State().inputString;
}

const std::string& Input::compositionString() noexcept {
    return State().compositionString;
}

bool Input::textInputActive() noexcept {
    return State().textInputActive;
}

void Input::textInputActive(bool active) noexcept {
    InputState& state = State();
    state.textInputActive = active;
    // A composition belongs to the field that had the focus.
    if (!active) state.compositionString.clear();
}

Vector2 Input::compositionCursorPos() noexcept {
    return State().compositionCursorPos;
}

void Input::compositionCursorPos(const Vector2& position) noexcept {
    State().compositionCursorPos = position;
}

// Takes ownership and destroys the previous backend; null turns polling off.
void Input::SetBackend(std::unique_ptr<IInputBackend> backend) noexcept {
    State().backend = std::move(backend);
}

void Input::Play(TouchScript script) {
    State().playback = Playback{std::move(script)};
}

bool Input::isScriptPlaying() noexcept {
    return State().playback.has_value();
}

void Input::ClaimTouch(int fingerId) {
    // A claim survives the next Update only if the finger is then in the published list.
    State().claimed.insert(fingerId);
}

bool Input::IsTouchClaimed(int fingerId) noexcept {
    return State().claimed.contains(fingerId);
}

void Input::Update() {
    InputState& state = State();
    state.keysDown.reset();
    state.keysUp.reset();
    // Touches that ended were visible for one frame. They must go before new events are applied,
    // so that the same finger id can come down again.
    std::erase_if(state.realTouches, [](const Touch& t) { return !t.isActive(); });
    for (Touch& touch : state.realTouches)
        AgeTouch(touch);

    // Polling and playback come before the queues are drained, so their events count in this same
    // frame.
    if (state.backend) state.backend->Poll();
    AdvancePlayback(state);

    // A repeated down for a held key sets no new keysDown. A down and an up in one frame set both
    // flags and leave the key not held.
    for (const auto& [key, down] : state.pendingKeys) {
        const int index = KeyIndex(key);
        if (down && !state.keysHeld[index]) state.keysDown.set(index);
        if (!down && state.keysHeld[index]) state.keysUp.set(index);
        state.keysHeld[index] = down;
    }
    state.pendingKeys.clear();
    state.inputString = std::move(state.pendingText);
    // A moved-from string has unspecified content, so it is cleared explicitly.
    state.pendingText.clear();
    if (state.pendingComposition) state.compositionString = std::move(*state.pendingComposition);
    state.pendingComposition.reset();
    for (const auto& [button, down] : state.pendingButtons)
        state.rawButtons[button] = down;
    state.pendingButtons.clear();
    if (state.pendingMousePosition) state.rawMousePosition = *state.pendingMousePosition;
    state.pendingMousePosition.reset();

    // The order matters: the mouse touch depends on this frame's real touches, and the pointer
    // follows the first of them.
    ApplyPointers(state);
    UpdateMouseTouch(state);
    UpdateMouse(state);

    state.touches = state.realTouches;
    if (state.mouseTouch) state.touches.push_back(*state.mouseTouch);
    // Runs on the finished list, so a claim still holds in the frame where its touch ends.
    std::erase_if(state.claimed, [&](int fingerId) { return !FindTouch(state.touches, fingerId); });
}

} // namespace Engine
