#pragma once
// KeyCode: the keys and pointer buttons the game and the demos ask the input facade about.
// Backends map their own key codes onto these.

namespace Engine {

enum class KeyCode {
    None = 0,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    A,
    D,
    S,
    W,
    Count // number of codes, not a key
};

} // namespace Engine
